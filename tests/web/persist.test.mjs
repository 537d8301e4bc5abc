// Stored means stored: the page is reloaded the moment "Cover stored on your shelf" shows, and the cover
// is in the archive when the game is back, fifty times running. Each round's cover differs from the last
// ones (its frame and title), so the newest record tells that round's store from any other, also once the
// shelf is full and the oldest cover makes room.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as g from './lib/game.mjs';
import { siteUrl } from './lib/serve.mjs';
import { openPlayer } from './lib/session.mjs';

const rounds = Number(process.env.ZEL_STORE_ROUNDS || 50);
// The shelf's size (SerilizeElements::kMaxCovers) and the overlays' choices (0-8, LoadRevista).
const shelfSize = 11;
const choices = 9;
const frameOf = (round) => Math.floor(round / choices) % choices;
const titleOf = (round) => round % choices;

let player;
before(async () => {
  // The page starts the game on the screen its address names: the cover editor, once per round.
  player = await openPlayer((await siteUrl()) + '?scene=Cover');
});
after(async () => {
  await player?.close();
});

async function stepTo(page, cc, button, slot, want) {
  for (;;) {
    const v = await g.value(page, '@wardrobe', `Caracter.${cc}.IDR.${slot}`);
    if (v === want) return;
    await g.stepOnce(page, `Canvas/${button}`, '@wardrobe', `Caracter.${cc}.IDR.${slot}`);
  }
}

test(`store, reload at once: the cover is there after the reload, ${rounds} times out of ${rounds}`, { timeout: 600_000 }, async () => {
  const { page } = player;
  const started = Date.now();
  let slowest = 0;
  for (let round = 1; round <= rounds + 1; round++) {
    await g.waitScene(page, 'Cover', { timeout: 60_000 });
    const saved = await g.readSaves(page);
    const covers = saved ? saved.Poze : [];
    assert.equal(covers.length, Math.min(round - 1, shelfSize), `round ${round}: the archive after the reload`);
    if (round > 1) {
      const newest = covers[covers.length - 1].Vec;
      assert.deepEqual(
        [newest[16], newest[17]],
        [frameOf(round - 1), titleOf(round - 1)],
        `round ${round}: the newest cover is the one stored before the reload`,
      );
    }
    if (round > rounds) break;

    await g.waitFor(page, ['Canvas/Store', 'activeInHierarchy', true], { what: 'the store button' });
    const cc = await g.value(page, '@wardrobe', 'CC');
    await stepTo(page, cc, 'BCoperta', 16, frameOf(round));
    await stepTo(page, cc, 'BTitlu', 17, titleOf(round));
    const t0 = Date.now();
    assert.equal(await g.storeCover(page), Math.min(round, shelfSize), `round ${round}: the cover stored`);
    slowest = Math.max(slowest, Date.now() - t0);
    await page.reload();
    await g.waitForGame(page);
  }
  const secs = ((Date.now() - started) / 1000).toFixed(1);
  console.log(`# ${rounds} rounds of store and reload in ${secs} s; the slowest store took ${slowest} ms`);
  assert.deepEqual(player.errors, [], 'no errors on the page');
});
