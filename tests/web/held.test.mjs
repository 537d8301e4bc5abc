// The splash backdrop decoded by the browser while the game downloads: the game takes it instead of decoding
// the file itself, and the first screen looks the same to the pixel as when the game decodes it (a browser
// without createImageBitmap leaves every picture to the game).
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { test } from 'node:test';
import { siteUrl } from './lib/serve.mjs';
import { onPhoneLink, openPlayer } from './lib/session.mjs';

// The start screen's pixels in the page's canvas (the 2D path), hashed, once it stands still.
async function startScreen(held) {
  const player = await openPlayer(await siteUrl(), {
    launch: { extraArgs: ['--force-device-scale-factor=3'] },
    beforeGoto: async (context, page) => {
      // a phone's link: the page decodes ahead only while the game's code is still on its way
      await onPhoneLink(context, page);
      // no WebGL: the game draws through the 2D canvas, whose pixels can be read back
      await context.addInitScript(() => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
        };
      });
      if (!held) await context.addInitScript(() => delete self.createImageBitmap);
    },
  });
  try {
    const { page } = player;
    // still: nothing redrawn for a third of a second (the splash stands for two seconds)
    await page.waitForFunction(() => Module.zel.frame() >= 3 && Module.zel.stepStats(0.3).drawn === 0, null, {
      polling: 50,
    });
    const got = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      return {
        path: Module.zel.windowPath(),
        scene: JSON.parse(Module.zel.dump()).scene,
        left: Object.keys(Module.zelHeldPictures || {}),
        heldMark: performance.getEntriesByName('zel-pictures-held').length,
        pixels: Array.from(d),
      };
    });
    assert.deepEqual(player.errors, [], 'no errors on the page');
    const hash = createHash('sha256').update(Buffer.from(got.pixels)).digest('hex');
    return { ...got, pixels: undefined, hash };
  } finally {
    await player.close();
  }
}

test('the splash backdrop decoded by the page is taken, and the start screen is the same to the pixel', async () => {
  const held = await startScreen(true);
  const decoded = await startScreen(false);
  for (const r of [held, decoded]) {
    assert.equal(r.scene, 'Start');
    assert.equal(r.path, 'surface', 'the canvas can be read back on the 2D path only');
  }
  assert.equal(held.heldMark, 1, 'the page decoded ahead');
  assert.deepEqual(held.left, [], 'the game took what the page held');
  assert.equal(decoded.heldMark, 0, 'no decoding ahead without createImageBitmap');
  assert.equal(held.hash, decoded.hash, 'the same start screen either way');
});
