// Playing the game in the page as a player does: taps at the places Module.zel.nodeRect gives, state read
// from Module.zel.dump() (the driver's dump: scene, nodes by path, toast, wardrobe, statics, ads).
import assert from 'node:assert/strict';

// Runs in the page before its own scripts, on every load. It reads the dump the way the driver's
// `expect PATH KEY VALUE` does, and notes when the game's first frame was stepped.
function probe() {
  const lookup = (obj, key) => {
    let cur = obj;
    for (const p of key === '' ? [] : key.split('.')) {
      if (cur && typeof cur === 'object' && !Array.isArray(cur) && Array.isArray(cur.components) && !(p in cur)) {
        const c = cur.components.find((x) => x.type === p);
        if (c) {
          cur = c;
          continue;
        }
      }
      if (Array.isArray(cur)) {
        const idx = { x: 0, y: 1, z: 2 }[p] ?? (/^\d+$/.test(p) ? Number(p) : -1);
        if (idx < 0 || idx >= cur.length) return undefined;
        cur = cur[idx];
        continue;
      }
      if (!cur || typeof cur !== 'object' || !(p in cur)) return undefined;
      cur = cur[p];
    }
    return cur;
  };
  // Module.zel is there before the runtime is: it answers only once the game runs.
  const ready = () => {
    try {
      return !!(window.Module && Module.zel && typeof Module.zel.frame === 'function' && Module.zel.frame() >= 0);
    } catch {
      return false;
    }
  };
  window.__zt = {
    ready,
    dump: () => JSON.parse(Module.zel.dump()),
    // Several values of one dump: [[path, key], ...]; a missing node or key is undefined.
    get(pairs) {
      if (!ready()) return pairs.map(() => undefined);
      const d = JSON.parse(Module.zel.dump());
      return pairs.map(([path, key]) => {
        let subject;
        if (path.startsWith('@')) subject = lookup(d, path.slice(1));
        else subject = d.nodes.find((n) => n.path === path);
        return subject === undefined ? undefined : lookup(subject, key);
      });
    },
    firstFrameAt: null,
  };
  // The moment the game has stepped its first frame, polled on every animation frame.
  const watch = () => {
    if (ready() && Module.zel.frame() >= 1) {
      window.__zt.firstFrameAt = performance.now();
      return;
    }
    requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
}

export async function installProbe(context) {
  await context.addInitScript(probe);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function values(page, pairs) {
  return page.evaluate((p) => window.__zt.get(p), pairs);
}

export async function value(page, path, key) {
  return (await values(page, [[path, key]]))[0];
}

// Polls until every [path, key, want] holds at once (a function `want` is a test of the value).
export async function waitFor(page, checks, { timeout = 20_000, what = '', any = false } = {}) {
  if (!Array.isArray(checks[0])) checks = [checks];
  const start = Date.now();
  let got = [];
  for (;;) {
    got = await values(page, checks.map(([p, k]) => [p, k])).catch(() => []);
    const holds = ([, , want], i) =>
      typeof want === 'function' ? !!want(got[i]) : JSON.stringify(got[i]) === JSON.stringify(want);
    const ok = any ? checks.some(holds) : checks.every(holds);
    if (ok) return got;
    if (Date.now() - start > timeout) {
      const lines = checks.map(
        ([p, k, want], i) => `  ${p} ${k}: wanted ${typeof want === 'function' ? want.toString() : JSON.stringify(want)}, got ${JSON.stringify(got[i])}`,
      );
      throw new Error(`timed out after ${timeout} ms${what ? ' waiting for ' + what : ''}:\n${lines.join('\n')}`);
    }
    await sleep(50);
  }
}

// Until a function run in the page returns something truthy (its value).
export async function waitInPage(page, fn, arg, { timeout = 30_000, what = '' } = {}) {
  try {
    const h = await page.waitForFunction(fn, arg, { timeout, polling: 50 });
    return await h.jsonValue();
  } catch (e) {
    throw new Error(`timed out after ${timeout} ms waiting for ${what || fn.toString()}: ${e.message.split('\n')[0]}`);
  }
}

export async function waitForGame(page, { timeout = 60_000 } = {}) {
  await waitInPage(page, () => window.__zt && window.__zt.ready() && Module.zel.frame() >= 1, null, {
    timeout,
    what: 'Module.zel and the first frame',
  });
}

// Where a node is on the page, in CSS pixels ({x, y} its centre, {w, h} its size, as Module.zel.nodeRect
// gives it); fails when it is missing, hidden or of no size.
export async function nodeRect(page, path) {
  const r = await page.evaluate((p) => Module.zel.nodeRect(p), path);
  assert.ok(r && r.w > 0 && r.h > 0, `node ${path} has no place on the page: ${JSON.stringify(r)}`);
  return r;
}

async function centre(page, path) {
  await waitFor(page, [path, 'activeInHierarchy', true], { what: `${path} to be on screen` });
  const r = await nodeRect(page, path);
  return { x: r.x, y: r.y };
}

// A finger on the node's centre.
export async function tap(page, path) {
  const { x, y } = await centre(page, path);
  await page.touchscreen.tap(x, y);
}

// The mouse on the node's centre (where touch is not the point).
export async function click(page, path) {
  const { x, y } = await centre(page, path);
  await page.mouse.click(x, y);
}

// A finger at canvas pixels (1080x1920, top-left origin, as the driver's tap-at), placed through the
// canvas root node's rectangle.
export async function tapAt(page, cx, cy) {
  const r = await nodeRect(page, 'Canvas');
  await page.touchscreen.tap(r.x - r.w / 2 + (cx / 1080) * r.w, r.y - r.h / 2 + (cy / 1920) * r.h);
}

// Taps until the check holds: for taps that are safe to repeat when one was lost (a screen still
// sliding in takes no finger), never for toggles.
export async function tapUntil(page, path, checks, { tries = 4, timeout = 2_500, any = false } = {}) {
  let last;
  for (let i = 0; i < tries; i++) {
    await tap(page, path);
    try {
      return await waitFor(page, checks, { timeout, any, what: `the answer to a tap on ${path}` });
    } catch (e) {
      last = e;
    }
  }
  throw last;
}

export async function scene(page) {
  return value(page, '@', 'scene');
}

export async function waitScene(page, name, opts = {}) {
  await waitFor(page, ['@', 'scene', name], { what: `scene ${name}`, ...opts });
}

// The menu, ready for fingers: splash gone, the consent question answered if it was asked.
export async function reachMenu(page, { timeout = 60_000 } = {}) {
  await waitScene(page, 'Menu', { timeout });
  await waitFor(page, ['Canvas/MenuShell', 'activeInHierarchy', true], { timeout, what: 'the menu shell' });
  await answerConsent(page);
}

export async function answerConsent(page) {
  // The question comes with the menu on a first launch; it is looked for over a dozen of the game's
  // frames (and a second at least), so a slow machine is given the same chance as a fast one.
  const frame = () => page.evaluate(() => Module.zel.frame());
  const until = (await frame()) + 12;
  const deadline = Date.now() + 1_000;
  for (;;) {
    if (await value(page, 'Canvas/MenuShell/Consent', 'activeInHierarchy')) {
      await tapUntil(page, 'Canvas/MenuShell/Consent/Panel/Yes', ['Canvas/MenuShell/Consent', 'active', false]);
      return true;
    }
    if ((await frame()) >= until && Date.now() >= deadline) return false;
    await sleep(50);
  }
}

// A full-screen advert shows at some breaks; its close button sits at the top right (canvas 1000,80).
export async function closeAdvertIfShown(page, { within = 4_000 } = {}) {
  const deadline = Date.now() + within;
  while (Date.now() < deadline) {
    if (await value(page, '@ads', 'interstitialShowing')) {
      for (let i = 0; i < 4; i++) {
        await tapAt(page, 1000, 80);
        try {
          await waitFor(page, ['@ads', 'interstitialShowing', false], { timeout: 2_000 });
          return true;
        } catch {
          // the advert may take fingers only after it has come in
        }
      }
      throw new Error('the advert did not close');
    }
    await sleep(100);
  }
  return false;
}

// A tap that leaves the screen is answered by the transition's overlay, an advert or the next scene;
// once one of them shows, a second tap would land on something else.
export async function tapToLeave(page, path, from) {
  await tapUntil(
    page,
    path,
    [
      ['Canvas/Transition', 'active', true],
      ['@ads', 'interstitialShowing', true],
      ['@', 'scene', (s) => s !== undefined && s !== from],
    ],
    { any: true, timeout: 3_000 },
  );
}

// Menu -> dress-up with hairstyle 3, necklace 4 and dress 5 on the first girl.
export async function menuToDressup(page) {
  await tapToLeave(page, 'Canvas/Play', 'Menu');
  // The rest of the pictures may still be on their way: the dress-up screen waits for them.
  await waitScene(page, 'Dressup', { timeout: 90_000 });
  await dressUp(page);
}

export async function dressUp(page) {
  await waitFor(page, ['Canvas/TabView/Tabs', 'activeInHierarchy', true], { what: 'the dress-up tabs' });
  const cc = (await value(page, '@wardrobe', 'CC')) ?? 0;
  for (const [tab, item, slot] of [
    [1, 3, 1],
    [2, 4, 2],
    [3, 5, 3],
  ]) {
    await tapUntil(page, `Canvas/TabView/Tabs/Tab${tab}`, [`@statics`, 'SelectMenuScript.CurrentMenu', tab]);
    await tapUntil(page, `Canvas/ItemPanel/StripBox/Strip/Item${item}`, [
      '@wardrobe',
      `Caracter.${cc}.IDP.0.${slot}`,
      item,
    ]);
  }
  await waitFor(page, ['Canvas/Next', 'activeInHierarchy', true], { what: 'Next on the dress-up screen' });
}

// Dress-up -> photo shoot -> three photos -> (advert) -> cover editor with the second photo, stored.
export async function dressupToCover(page) {
  await tapToLeave(page, 'Canvas/Next', 'Dressup');
  await waitScene(page, 'Photo', { timeout: 60_000 });
  await waitFor(page, ['Canvas/TakePhoto', 'activeInHierarchy', true], { what: 'the camera' });
  for (let k = 1; k <= 3; k++) {
    await tapUntil(page, 'Canvas/TakePhoto', [`Canvas/Photo${k}`, 'active', true]);
    // the flash of a photo takes no second photo until it has gone
    await waitFor(page, ['Canvas/TakePhoto', 'Button.enabled', k < 3 ? true : (v) => v !== undefined], {
      what: `the camera after photo ${k}`,
    });
  }
  await tapToLeave(page, 'Canvas/Next', 'Photo');
  await closeAdvertIfShown(page);
  await waitScene(page, 'Cover', { timeout: 60_000 });
  await closeAdvertIfShown(page, { within: 1_000 });
}

export async function archiveCount(page) {
  const a = await value(page, '@statics', 'SerilizeElements.archive');
  return a && Array.isArray(a.Poze) ? a.Poze.length : 0;
}

// What the cover editor says once a cover is stored (Cover.json): on a shelf with room, on a full one.
export const storedToasts = ['Cover stored on your shelf', 'Stored! Your shelf was full, so the oldest cover made room'];

// Stores the cover on screen: one tap (a second would store a second cover), then the archive changes
// and the toast says so. A tap lost to a screen still coming in is tried again only when nothing came of
// it. The number of covers after the store comes back (a full shelf stays full: its oldest cover goes).
export async function storeCover(page, { timeout = 15_000 } = {}) {
  const before = JSON.stringify((await value(page, '@statics', 'SerilizeElements.archive')) ?? null);
  let tries = 0;
  for (;;) {
    await tap(page, 'Canvas/Store');
    tries++;
    try {
      await waitFor(page, ['@statics', 'SerilizeElements.archive', (a) => !!a && JSON.stringify(a) !== before], {
        timeout,
        what: 'the stored cover in the archive',
      });
      break;
    } catch (e) {
      if (tries >= 2) throw e;
    }
  }
  await waitFor(page, ['@', 'toast', (t) => storedToasts.includes(t)], { what: 'the store toast', timeout });
  return archiveCount(page);
}

// The archive as the game left it in the browser's storage (null when no cover was ever stored).
export async function readSaves(page) {
  return page.evaluate(() => {
    const file = '/persist/data/Saves.json';
    if (!Module.FS.analyzePath(file).exists) return null;
    return JSON.parse(Module.FS.readFile(file, { encoding: 'utf8' }));
  });
}

// Places photo N of the cover editor's tiles on the cover.
export async function placePhoto(page, n) {
  await tapUntil(page, `Canvas/Photo${n}`, ['Canvas/Revista/Photo', 'active', true]);
}

// Taps a button that steps one choice on, once, and waits until the dump shows the step (tapped again
// only when the first tap changed nothing).
export async function stepOnce(page, path, pathKey, key, { tries = 3, timeout = 2_500 } = {}) {
  const before = await value(page, pathKey, key);
  let last;
  for (let i = 0; i < tries; i++) {
    await tap(page, path);
    try {
      return await waitFor(page, [pathKey, key, (v) => v !== undefined && v !== before], {
        timeout,
        what: `${path} to step ${key}`,
      });
    } catch (e) {
      last = e;
    }
  }
  throw last;
}
