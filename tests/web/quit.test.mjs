// Quitting in a page: Escape asks, Yes goes back to the start screen and the game keeps running.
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

test('Escape opens the quit dialog on the menu; Yes brings the start screen back, frames go on', async () => {
  const { page } = player;
  await g.reachMenu(page);
  await page.keyboard.press('Escape');
  await g.waitFor(page, ['Canvas/Background/MenuClose/Dialog', 'active', true], { what: 'the quit dialog' });
  // Escape is a keyboard's key: the answer comes from the mouse here, as on a desktop browser.
  await g.click(page, 'Canvas/Background/MenuClose/Dialog/Panel/Yes');
  await g.waitScene(page, 'Start', { timeout: 10_000 });
  const f0 = await page.evaluate(() => Module.zel.frame());
  await g.waitInPage(page, (f) => Module.zel.frame() > f + 30, f0, { what: '30 more frames', timeout: 10_000 });
  // The start screen leads to the menu again by itself.
  await g.waitScene(page, 'Menu', { timeout: 20_000 });
  assert.deepEqual(player.errors, [], 'no errors on the page');
});
