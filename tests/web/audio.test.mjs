// Sound on a phone starts with the first touch: the audio context SDL made is running after it.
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

test('after the first tap the audio context runs and its clock moves', async () => {
  const { page } = player;
  await g.waitScene(page, 'Menu', { timeout: 60_000 });
  const found = await page.evaluate(() => !!(Module.SDL2 && Module.SDL2.audioContext));
  assert.ok(found, 'SDL keeps its audio context at Module.SDL2.audioContext');
  // A phone keeps a page's audio suspended until the first touch; headless Chromium starts it at once
  // whatever its autoplay switch says, so the context is put where a phone leaves it, before any input.
  const before = await page.evaluate(async () => {
    await Module.SDL2.audioContext.suspend();
    return Module.SDL2.audioContext.state;
  });
  assert.equal(before, 'suspended');
  await g.sleep(300);
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended', 'nothing resumes it without a touch');
  // The first tap: the consent question's answer when it is asked, else the next girl.
  if (await g.value(page, 'Canvas/MenuShell/Consent', 'activeInHierarchy')) await g.tap(page, 'Canvas/MenuShell/Consent/Panel/Yes');
  else await g.tap(page, 'Canvas/Next');
  const state = await g.waitInPage(
    page,
    () => Module.SDL2.audioContext.state === 'running' && Module.SDL2.audioContext.state,
    null,
    { what: 'the audio context to run', timeout: 10_000 },
  );
  assert.equal(state, 'running');
  const t0 = await page.evaluate(() => Module.SDL2.audioContext.currentTime);
  await g.waitInPage(page, (t) => Module.SDL2.audioContext.currentTime > t + 0.2, t0, {
    what: 'the audio clock to move',
    timeout: 10_000,
  });
  assert.deepEqual(player.errors, [], 'no errors on the page');
});
