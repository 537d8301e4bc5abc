// A still screen rests the phone: the game steps only when something is due (the girl's blink) or a finger
// comes, while the page's frames go on; a tap in the middle of the rest is answered as always.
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

test('the still menu makes few steps, and a tap during the rest opens the dress-up screen', { timeout: 120_000 }, async () => {
  const { page } = player;
  await g.reachMenu(page);
  // The menu's entrance over, nothing moves but the blink.
  await g.sleep(2_500);
  const before = await page.evaluate(() => Module.zel.frame());
  await g.sleep(2_000);
  const stats = await page.evaluate(() => Module.zel.stepStats(2));
  const after = await page.evaluate(() => Module.zel.frame());
  assert.ok(after - before >= 30, `the page's frames go on (${after - before} in 2 s)`);
  assert.ok(stats.steps <= 16, `few steps on a still screen: ${JSON.stringify(stats)} (48 at every frame)`);
  await g.tapToLeave(page, 'Canvas/Play', 'Menu');
  await g.waitScene(page, 'Dressup', { timeout: 90_000 });
});
