// A phone turned on its side, then upright again: the game's window follows the page's canvas each time,
// at the device's pixel ratio, and a tap lands where the player sees the button.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as g from './lib/game.mjs';
import { siteUrl } from './lib/serve.mjs';
import { openPlayer } from './lib/session.mjs';

let player;
before(async () => {
  player = await openPlayer(await siteUrl());
});
after(async () => {
  await player?.close();
});

test('the window follows the canvas when the phone turns and turns back; taps still land', async () => {
  const { page } = player;
  await g.reachMenu(page);
  for (const viewport of [{ width: 844, height: 390 }, { width: 390, height: 844 }]) {
    await page.setViewportSize(viewport);
    await g.waitInPage(
      page,
      () => {
        const c = document.getElementById('canvas');
        const box = c.getBoundingClientRect();
        const dpr = window.devicePixelRatio || 1;
        return c.width === Math.round(box.width * dpr) && c.height === Math.round(box.height * dpr);
      },
      null,
      { what: `the window at ${viewport.width}x${viewport.height}`, timeout: 10_000 },
    );
  }
  await g.tapToLeave(page, 'Canvas/Play', 'Menu');
  await g.waitScene(page, 'Dressup', { timeout: 30_000 });
  assert.deepEqual(player.errors, [], 'no errors on the page');
});
