// The window's way to the screen in a page: the page measures a whole frame through the 2D canvas and
// through WebGL before the game starts, and the game opens its window on the cheaper one. Made expensive on
// purpose (a busy wait in the browser's own call), each path loses to the other, and the game plays on
// whichever it got.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as g from './lib/game.mjs';
import { siteUrl } from './lib/serve.mjs';
import { openPlayer, shot } from './lib/session.mjs';

// Runs in the page before its scripts: `slow` names the browser call made to cost 60 ms more per whole frame.
function slowDown(slow) {
  const wait = (ms) => {
    const end = performance.now() + ms;
    while (performance.now() < end) {
      // busy, as a slow copy would be
    }
  };
  const wrap = (proto, name, big) => {
    const real = proto[name];
    proto[name] = function (...args) {
      if (big(args)) wait(60);
      return real.apply(this, args);
    };
  };
  if (slow === 'surface')
    wrap(CanvasRenderingContext2D.prototype, 'putImageData', (a) => a[0] && a[0].width * a[0].height > 1e6);
  if (slow === 'gl')
    for (const proto of [WebGLRenderingContext.prototype, self.WebGL2RenderingContext && WebGL2RenderingContext.prototype])
      if (proto) wrap(proto, 'texSubImage2D', (a) => a.length >= 9 && a[4] * a[5] > 1e6);
}

const cases = [
  { slow: null, want: null },
  { slow: 'surface', want: 'gl' },
  { slow: 'gl', want: 'surface' },
];

for (const { slow, want } of cases) {
  test(`the window path by measurement${slow ? `, the ${slow} path made slow` : ''}`, async () => {
    const player = await openPlayer(await siteUrl(), {
      beforeGoto: async (context) => {
        if (slow) await context.addInitScript(slowDown, slow);
      },
    });
    try {
      const { page } = player;
      const probe = await page.evaluate(() => Module.zelWindowProbe);
      assert.ok(probe, 'the page measured the paths');
      assert.ok(Number.isFinite(probe.surface) && Number.isFinite(probe.gl), `both paths measured: ${JSON.stringify(probe)}`);
      assert.equal(probe.choice, probe.gl < probe.surface ? 'gl' : 'surface', 'the cheaper one is chosen');
      if (want) assert.equal(probe.choice, want, `the ${slow} path loses: ${JSON.stringify(probe)}`);
      assert.equal(await page.evaluate(() => Module.zel.windowPath()), probe.choice, 'the game opened the chosen path');
      // and plays on it: the splash leads to the menu, a tap is answered
      await g.reachMenu(page);
      await g.tapToLeave(page, 'Canvas/Play', 'Menu');
      await g.waitScene(page, 'Dressup', { timeout: 60_000 });
      if (probe.choice === 'gl') await shot(page, 'dressup-webgl.png');
      assert.deepEqual(player.errors, [], 'no errors on the page');
    } finally {
      await player.close();
    }
  });
}
