// The window's way to the screen in a page: the page measures a frame through the 2D canvas and through
// WebGL after the game's first frames and keeps the answer; from the next start on the game opens its window
// on the cheaper one (the first start takes the default, the 2D canvas). Made expensive on purpose (a busy wait in the browser's own call), each path loses to the other, and
// the game plays on whichever it got.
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
    wrap(CanvasRenderingContext2D.prototype, 'putImageData', (a) => a[0] && a[0].width * a[0].height > 2e5);
  if (slow === 'gl')
    for (const proto of [WebGLRenderingContext.prototype, self.WebGL2RenderingContext && WebGL2RenderingContext.prototype])
      if (proto) wrap(proto, 'texSubImage2D', (a) => a.length >= 9 && a[4] * a[5] > 2e5);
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
      // the first visit: nothing measured yet, the game's default
      const first = await page.evaluate(() => ({ used: Module.zelWindowUsed, path: Module.zel.windowPath() }));
      assert.deepEqual(first, { used: null, path: 'surface' });
      await g.waitInPage(page, () => localStorage.getItem('zelvorin-window-probe'), null, { what: 'the kept measurement' });
      await page.reload();
      await g.waitForGame(page);
      const { probe, path } = await page.evaluate(() => ({ probe: Module.zelWindowUsed, path: Module.zel.windowPath() }));
      assert.ok(probe, 'the reloaded game found a measurement');
      assert.ok(Number.isFinite(probe.surface) && Number.isFinite(probe.gl), `both paths measured: ${JSON.stringify(probe)}`);
      assert.equal(probe.choice, probe.gl < probe.surface ? 'gl' : 'surface', 'the cheaper one is chosen');
      if (want) assert.equal(probe.choice, want, `the ${slow} path loses: ${JSON.stringify(probe)}`);
      assert.equal(path, probe.choice, 'the game opened the chosen path');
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
