// Links leave the game in a new page of their own, with no way back into it (noopener), and only to
// web addresses.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as g from './lib/game.mjs';
import { siteUrl } from './lib/serve.mjs';
import { openPlayer } from './lib/session.mjs';

// Every window.open call is noted (and then made as asked).
function recordOpens() {
  window.__ztOpened = [];
  const open = window.open;
  window.open = function (...args) {
    window.__ztOpened.push(args.map((a) => (a === undefined ? null : String(a))));
    return open.apply(this, args);
  };
}

let player;
before(async () => {
  player = await openPlayer(await siteUrl(), {
    beforeGoto: async (context) => {
      await context.addInitScript(recordOpens);
      // The store and the policy live on the game's own web hosts; here a stand-in page answers for them.
      await context.route(
        (url) => url.hostname.endsWith('zelvorin.example'),
        (route) => route.fulfill({ status: 200, contentType: 'text/html', body: '<!doctype html><title>away</title><p>away' }),
      );
    },
  });
});
after(async () => {
  await player?.close();
});

async function expectOpen(page, context, count, wantUrl) {
  const opened = await g.waitInPage(page, (n) => window.__ztOpened.length >= n && window.__ztOpened, count, {
    what: `window.open call ${count}`,
    timeout: 10_000,
  });
  const [url, target, features] = opened[count - 1];
  assert.equal(url, wantUrl);
  assert.match(new URL(url).protocol, /^https?:$/, 'a web address');
  assert.equal(target, '_blank');
  assert.ok(String(features).split(',').map((s) => s.trim()).includes('noopener'), `noopener in "${features}"`);
}

test('rate, more games and the policy open new pages with noopener', async () => {
  const { page, context } = player;
  await g.reachMenu(page);
  const links = await g.value(page, '@statics', 'SoundManager');
  const newPages = [];
  context.on('page', (p) => newPages.push(p));

  await g.tapUntil(page, 'Canvas/MenuShell/RateButton', ['Canvas/MenuShell/RateDialog', 'active', true]);
  await g.tap(page, 'Canvas/MenuShell/RateDialog/Panel/Yes');
  await expectOpen(page, context, 1, links.LinkRate);

  await g.tapUntil(page, 'Canvas/MenuShell/SettingsButton', ['Canvas/MenuShell/Settings', 'active', true]);
  await g.tap(page, 'Canvas/MenuShell/Settings/Panel/More');
  await expectOpen(page, context, 2, links.LinkMore);
  await g.tap(page, 'Canvas/MenuShell/Settings/Panel/Policy');
  await expectOpen(page, context, 3, links.LinkPolicy);

  const deadline = Date.now() + 10_000;
  while (newPages.length < 3 && Date.now() < deadline) await g.sleep(100);
  assert.equal(newPages.length, 3, 'each link opened a page');
  const wanted = [links.LinkRate, links.LinkMore, links.LinkPolicy];
  for (const [i, p] of newPages.entries()) {
    await p.waitForLoadState('domcontentloaded');
    assert.equal(p.url(), new URL(wanted[i]).href, 'the new page shows the link');
    assert.equal(await p.evaluate(() => window.opener === null), true, 'the new page cannot reach the game (noopener)');
  }
  assert.equal(await page.evaluate(() => Module.zel.frame() > 0), true, 'the game page is still there');
  assert.deepEqual(player.errors, [], 'no errors on the page');
});
