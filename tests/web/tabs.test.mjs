// One game writes the storage at a time: a second tab waits with a notice and starts once the first closes.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as g from './lib/game.mjs';
import { siteUrl } from './lib/serve.mjs';
import { openPlayer } from './lib/session.mjs';

const notice = 'Zelvorin is open in another tab. Close it there to play here.';
let player;
before(async () => {
  player = await openPlayer(await siteUrl());
});
after(async () => {
  await player?.close();
});

const gameFrames = (page) =>
  page.evaluate(() => (window.Module && Module.zel && typeof Module.zel.frame === 'function' ? Module.zel.frame() : 0));

test('a second tab shows the notice and does not start; closing the first starts it', { timeout: 120_000 }, async () => {
  const { page, context } = player;
  await g.reachMenu(page);
  const second = await context.newPage();
  await second.goto(await siteUrl());
  await g.waitInPage(second, (text) => document.body.innerText.includes(text), notice, {
    what: 'the other-tab notice',
    timeout: 20_000,
  });
  // Nothing may step in the waiting tab: watched for a while, its game never runs a frame.
  for (let i = 0; i < 10; i++) {
    assert.equal(await gameFrames(second), 0, 'the second tab does not run the game');
    await g.sleep(200);
  }
  assert.ok((await gameFrames(page)) > 0, 'the first tab plays on');

  await page.close();
  await g.waitForGame(second, { timeout: 60_000 });
  await g.reachMenu(second);
  const shown = await second.evaluate((text) => {
    for (const el of document.querySelectorAll('body *')) {
      if (el.children.length === 0 && el.textContent.includes(text)) {
        const s = getComputedStyle(el);
        const r = el.getBoundingClientRect();
        if (s.display !== 'none' && s.visibility !== 'hidden' && r.width > 0 && r.height > 0) return true;
      }
    }
    return false;
  }, notice);
  assert.equal(shown, false, 'the notice has gone once the game runs');
});
