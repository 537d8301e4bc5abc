// The loading screen shows the start screen itself, as a picture in the player's language, while the game
// downloads; the game's own first frame is drawn over it, and the picture is let go. Without one (missing,
// broken) the loading screen has the icon and the title, and the game starts as ever.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as g from './lib/game.mjs';
import { siteUrl } from './lib/serve.mjs';
import { onPhoneLink, openPlayer } from './lib/session.mjs';

// Whether the loading screen's icon was on screen at any animation frame before the game's first frame.
async function watchIcon(context) {
  await context.addInitScript(() => {
    window.__iconBeforeGame = false;
    const look = () => {
      let drawn = false;
      try {
        drawn = window.__zt.ready() && Module.zel.frame() >= 1;
      } catch {
        // not yet
      }
      if (drawn) return;
      const icon = document.querySelector('#loading .icon');
      if (icon && getComputedStyle(icon).display !== 'none') window.__iconBeforeGame = true;
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}

// The launch pictures the page asked for, in order, with what each cost on the wire.
const launchRequests = (page) =>
  page.evaluate(() =>
    performance
      .getEntriesByType('resource')
      .filter((r) => /\/launch\//.test(r.name))
      .map((r) => ({ file: new URL(r.name).pathname.split('/').pop(), transferred: r.transferSize })),
  );

const letGo = (page) =>
  g.waitInPage(
    page,
    () => !document.getElementById('launch').hasAttribute('src') && !document.documentElement.classList.contains('zel-launch'),
    null,
    { what: 'the launch picture to be let go' },
  );

test('a German phone sees the German start screen before the game has drawn, then the game over it', { timeout: 120_000 }, async () => {
  const player = await openPlayer(await siteUrl(), {
    launch: { contextOptions: { locale: 'de-DE' } },
    beforeGoto: async (context, page) => {
      await onPhoneLink(context, page);
      await watchIcon(context);
    },
  });
  try {
    const { page } = player;
    const got = await page.evaluate(() => ({
      shownAt: performance.getEntriesByName('zel-launch-shown')[0]?.startTime,
      firstFrameAt: window.__zt.firstFrameAt,
    }));
    assert.ok(Number.isFinite(got.shownAt), 'the launch picture was shown');
    assert.ok(got.shownAt < got.firstFrameAt, `shown at ${got.shownAt} ms, before the game's first frame at ${got.firstFrameAt} ms`);
    // no flash of the plain loading screen's icon before it
    assert.equal(await page.evaluate(() => window.__iconBeforeGame), false);
    await letGo(page);
    const requests = await launchRequests(page);
    assert.equal(requests[0].file, 'start.de.jpg');
    // kept for the offline start from the browser's cache: nothing downloaded twice
    assert.ok(requests.slice(1).every((r) => r.file === 'start.de.jpg' && r.transferred === 0), JSON.stringify(requests));
    assert.equal(await g.value(page, 'Canvas/Logo/Tagline', 'Text.text'), 'style & strahle');
    // the game tells the page what it shows, for the next start
    assert.equal(await page.evaluate(() => localStorage.getItem('zelvorin-language')), 'de');
    assert.deepEqual(player.errors, []);
  } finally {
    await player.close();
  }
});

test("the language chosen in the settings is the next start's picture", { timeout: 120_000 }, async () => {
  const player = await openPlayer(await siteUrl());
  try {
    const { page } = player;
    assert.equal((await launchRequests(page))[0].file, 'start.en.jpg');
    await g.reachMenu(page);
    await g.tapUntil(page, 'Canvas/MenuShell/SettingsButton', ['Canvas/MenuShell/Settings', 'activeInHierarchy', true]);
    const label = 'Canvas/MenuShell/Settings/Panel/Language/Label';
    for (let i = 0; i < 6 && !/^Langue/.test(await g.value(page, label, 'Text.text')); i++) {
      const was = await g.value(page, label, 'Text.text');
      await g.tap(page, 'Canvas/MenuShell/Settings/Panel/Language');
      await g.waitFor(page, [label, 'Text.text', (t) => t !== was], { what: 'the next language' });
    }
    assert.match(await g.value(page, label, 'Text.text'), /^Langue/);
    await g.waitInPage(page, () => localStorage.getItem('zelvorin-language') === 'fr', null, { what: 'the page told of French' });
    await page.reload();
    await g.waitForGame(page);
    assert.equal((await launchRequests(page))[0].file, 'start.fr.jpg');
    assert.deepEqual(player.errors, []);
  } finally {
    await player.close();
  }
});

test('without its launch picture the loading screen shows the icon and the title, and the game starts', { timeout: 120_000 }, async () => {
  const player = await openPlayer(await siteUrl(), {
    beforeGoto: async (context, page) => {
      await onPhoneLink(context, page);
      await watchIcon(context);
      await context.route(/\/launch\//, (route) => route.fulfill({ status: 404, body: 'gone' }));
    },
  });
  try {
    const { page } = player;
    // the loading screen, once the picture failed, had its icon before the game was there
    const loading = await page.evaluate(() => ({
      icon: window.__iconBeforeGame,
      shown: performance.getEntriesByName('zel-launch-shown').length,
    }));
    assert.deepEqual(loading, { icon: true, shown: 0 });
    await g.reachMenu(page);
    assert.deepEqual(player.errors, []);
  } finally {
    await player.close();
  }
});
