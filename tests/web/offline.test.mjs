// After one visit the game starts and plays with no network: the service worker answers from its cache.
// The page installs to a home screen: its manifest has what a phone needs for that.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { repoRoot } from './lib/browser.mjs';
import * as g from './lib/game.mjs';
import { startServer } from './lib/serve.mjs';
import { openPlayer } from './lib/session.mjs';

// A server of this test's own, so that it can be stopped: offline then means nothing answers at all.
let server;
let player;
before(async () => {
  server = await startServer(path.resolve(process.env.ZEL_SITE || path.join(repoRoot, 'build/web/site')));
  player = await openPlayer(server.url);
});
after(async () => {
  await player?.close();
  await server?.stop();
});

function pngSize(buf) {
  const sig = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  if (!sig.every((v, i) => buf[i] === v)) return null;
  return { w: buf.readUInt32BE(16), h: buf.readUInt32BE(20) };
}

test('the manifest names the game, its icons, a standalone portrait window and where it starts', async () => {
  const { page } = player;
  const href = await page.evaluate(() => document.querySelector('link[rel="manifest"]')?.href);
  assert.ok(href, 'the page links a manifest');
  const res = await fetch(href);
  assert.equal(res.status, 200);
  const manifest = JSON.parse(await res.text());
  assert.ok(typeof manifest.name === 'string' && manifest.name.length > 0, 'name');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(typeof manifest.start_url === 'string' && manifest.start_url.length > 0, 'start_url');
  for (const size of [192, 512]) {
    const icon = (manifest.icons || []).find((i) => String(i.sizes).split(/\s+/).includes(`${size}x${size}`));
    assert.ok(icon, `an icon of ${size}x${size}`);
    const url = new URL(icon.src, href);
    const body = Buffer.from(await (await fetch(url)).arrayBuffer());
    const dims = pngSize(body);
    assert.deepEqual(dims, { w: size, h: size }, `${icon.src} is a ${size}x${size} PNG`);
  }
});

test('second visit offline: the service worker controls the page, the game starts and plays', { timeout: 180_000 }, async () => {
  const { page, context } = player;
  await g.reachMenu(page);
  const state = await g.waitInPage(
    page,
    async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return r && r.active && r.active.state === 'activated' ? r.active.state : false;
    },
    null,
    { what: 'an active service worker', timeout: 60_000 },
  );
  assert.equal(state, 'activated');
  await g.waitInPage(page, () => typeof Module.zelPackProgress === 'number' && Module.zelPackProgress >= 1, null, {
    what: 'the rest of the pictures and sounds (Module.zelPackProgress 1)',
    timeout: 90_000,
  });

  await context.setOffline(true);
  await server.stop();
  await page.reload();
  assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the service worker controls the second visit');
  await g.waitForGame(page);
  await g.reachMenu(page);
  await g.menuToDressup(page);
  await g.waitFor(page, ['Canvas/Girl/Lower', 'Image.sprite', 'Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5']);
  assert.deepEqual(player.errors, [], 'no errors on the page');
});
