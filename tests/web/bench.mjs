// Benchmarks of the web build on a simulated phone: figures with their baselines, printed as a table and
// written to build/web/bench.json. Only breakage fails (the game never starts, a figure cannot be taken).
// Run by `tests/web/run.sh SITE --bench`, which serves the site (ZEL_SITE_URL) and the bare SDL page
// (ZEL_BARE_URL).
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumFlags, chromiumPath, phone, repoRoot } from './lib/browser.mjs';
import * as g from './lib/game.mjs';

const siteUrl = process.env.ZEL_SITE_URL;
const bareUrl = process.env.ZEL_BARE_URL;
if (!siteUrl || !bareUrl) {
  console.error('bench.mjs: run it through tests/web/run.sh SITE --bench (ZEL_SITE_URL and ZEL_BARE_URL)');
  process.exit(2);
}
const runs = Number(process.env.ZEL_BENCH_RUNS || 3);
// A phone on a good mobile link: 20 Mbit/s down, 40 ms latency, a CPU four times slower than this one.
const link = { offline: false, latency: 40, downloadThroughput: (20e6 / 8), uploadThroughput: (5e6 / 8) };
const cpuSlowdown = 4;

const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumFlags });

// A fresh context is a cold cache: nothing of an earlier run is kept.
async function freshPage({ throttle = true } = {}) {
  const context = await browser.newContext({ ...phone });
  await g.installProbe(context);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (throttle) {
    await cdp.send('Network.emulateNetworkConditions', link);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  }
  return { context, page, cdp, close: () => context.close() };
}

const median = (xs) => {
  const s = [...xs].filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  if (s.length === 0) return NaN;
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// (a) the bare page's first frame: the moment its one frame is on the canvas, from navigation start.
async function bareFirstFrame() {
  const s = await freshPage();
  try {
    await s.page.goto(bareUrl);
    return await g.waitInPage(s.page, () => window.Module && Module.bareFirstFrameAt, null, {
      what: 'the bare page\'s first frame',
      timeout: 60_000,
    });
  } finally {
    await s.close();
  }
}

// (a) and (b) and (c) in one cold visit of the game: first frame, the first tap on the menu answered, and
// every byte that came in until the rest pack was in and the network had been quiet for two seconds.
async function gameVisit() {
  const s = await freshPage();
  let pageBytes = 0;
  let lastTraffic = Date.now();
  s.cdp.on('Network.loadingFinished', (e) => {
    pageBytes += e.encodedDataLength;
    lastTraffic = Date.now();
  });
  // What the service worker fetches (its own cache filling) comes through the context's events.
  let workerBytes = 0;
  s.context.on('requestfinished', async (req) => {
    lastTraffic = Date.now();
    if (!req.serviceWorker()) return;
    try {
      const sizes = await req.sizes();
      workerBytes += sizes.responseBodySize + sizes.responseHeadersSize;
    } catch {
      // the request's sizes went with its worker
    }
  });
  try {
    await s.page.goto(siteUrl);
    await g.waitForGame(s.page, { timeout: 120_000 });
    const firstFrame = await s.page.evaluate(() => window.__zt.firstFrameAt);

    // The first tap that the menu answers: the consent question's button when it is asked, else Play.
    let answeredAt = NaN;
    let menuAt = NaN;
    let tapped = '';
    const deadline = Date.now() + 120_000;
    while (Date.now() < deadline) {
      const [sceneName, shell, consent, play] = await g.values(s.page, [
        ['@', 'scene'],
        ['Canvas/MenuShell', 'activeInHierarchy'],
        ['Canvas/MenuShell/Consent', 'activeInHierarchy'],
        ['Canvas/Play', 'activeInHierarchy'],
      ]);
      if (sceneName === 'Menu' && shell && Number.isNaN(menuAt)) menuAt = await s.page.evaluate(() => performance.now());
      if (sceneName === 'Menu' && shell && (consent || play)) {
        tapped = consent ? 'Canvas/MenuShell/Consent/Panel/Yes' : 'Canvas/Play';
        const check = consent ? ['Canvas/MenuShell/Consent', 'active', false] : ['Canvas/Transition', 'active', true];
        await g.tap(s.page, tapped);
        try {
          await g.waitFor(s.page, check, { timeout: 400 });
          answeredAt = await s.page.evaluate(() => performance.now());
          break;
        } catch {
          // not yet taking fingers
        }
      }
      await g.sleep(50);
    }

    await g.waitInPage(s.page, () => typeof Module.zelPackProgress === 'number' && Module.zelPackProgress >= 1, null, {
      what: 'the rest pack',
      timeout: 180_000,
    });
    const packAt = await s.page.evaluate(() => performance.now());
    while (Date.now() - lastTraffic < 2_000) await g.sleep(200);
    // the page's own marks of its loading steps (page.js), taken once all of them are passed
    const marks = await s.page.evaluate(() =>
      performance.getEntriesByType('mark').map((m) => ({ name: m.name, at: m.startTime })),
    );
    const gameMark = marks.find((m) => /first.?frame/i.test(m.name));
    return { firstFrame, gameMark, marks, menuAt, answeredAt, tapped, packAt, pageBytes, workerBytes };
  } finally {
    await s.close();
  }
}

// (d) the cost of one whole dress-up frame in the page, with nothing slowed.
async function browserFrameCost() {
  const s = await freshPage({ throttle: false });
  try {
    await s.page.goto(siteUrl);
    await g.waitForGame(s.page, { timeout: 120_000 });
    await g.waitInPage(s.page, () => Module.zelPackProgress >= 1, null, { what: 'the rest pack', timeout: 120_000 });
    const ms = [];
    for (let i = 0; i < runs; i++) ms.push(await s.page.evaluate(() => Module.zel.benchFrames('Dressup', 200)));
    return ms;
  } finally {
    await s.close();
  }
}

function nativeFrameCost() {
  const exe = process.env.ZEL_NATIVE_GAME || path.join(repoRoot, 'build/release/zelvorin');
  if (!existsSync(exe)) return { error: `${exe} is not built` };
  const ms = [];
  for (let i = 0; i < runs; i++) {
    try {
      const out = execFileSync(exe, ['--headless', '--bench-frames', '200', '--scene', 'Dressup'], {
        encoding: 'utf8',
        stdio: ['ignore', 'pipe', 'pipe'],
      });
      const m = out.match(/bench-frames\s+\S+\s+\d+\s+([\d.eE+-]+)/);
      if (!m) return { error: `no bench-frames line in: ${out.trim().slice(0, 200)}` };
      ms.push(Number(m[1]));
    } catch (e) {
      const text = String(e.stderr || e.message).trim();
      return { error: text.split('\n').find((l) => l.trim()) || text };
    }
  }
  return { ms };
}

// (e) frames per second on the dress-up screen while a finger tries items, the CPU four times slower.
async function dressupFps() {
  const s = await freshPage({ throttle: false });
  try {
    await s.page.goto(siteUrl);
    await g.waitForGame(s.page, { timeout: 120_000 });
    await g.reachMenu(s.page);
    await g.tapToLeave(s.page, 'Canvas/Play', 'Menu');
    await g.waitScene(s.page, 'Dressup', { timeout: 120_000 });
    await g.waitFor(s.page, ['Canvas/TabView/Tabs', 'activeInHierarchy', true]);
    await g.tapUntil(s.page, 'Canvas/TabView/Tabs/Tab3', ['@statics', 'SelectMenuScript.CurrentMenu', 3]);
    await g.sleep(1_000);
    await s.cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
    // The item buttons' places, taken once: reading the dump between taps would cost frames itself.
    const spots = [];
    for (let i = 1; i <= 6; i++) {
      const r = await g.nodeRect(s.page, `Canvas/ItemPanel/StripBox/Strip/Item${i}`);
      spots.push([r.x, r.y]);
    }
    await s.page.evaluate(() => {
      window.__ztRaf = 0;
      const count = () => {
        window.__ztRaf++;
        requestAnimationFrame(count);
      };
      requestAnimationFrame(count);
    });
    const t0 = await s.page.evaluate(() => ({ f: Module.zel.frame(), raf: window.__ztRaf, at: performance.now() }));
    const seconds = 6;
    const end = Date.now() + seconds * 1000;
    let taps = 0;
    while (Date.now() < end) {
      const [x, y] = spots[taps % spots.length];
      await s.page.touchscreen.tap(x, y);
      taps++;
      await g.sleep(250);
    }
    const t1 = await s.page.evaluate(() => ({ f: Module.zel.frame(), raf: window.__ztRaf, at: performance.now() }));
    const secs = (t1.at - t0.at) / 1000;
    return { gameFps: (t1.f - t0.f) / secs, rafFps: (t1.raf - t0.raf) / secs, taps, seconds: secs };
  } finally {
    await s.close();
  }
}

class Quick extends Error {}

const result = { link: { downMbit: 20, latencyMs: 40, cpuSlowdown }, runs };
let broken = [];
try {
  const bare = [];
  for (let i = 0; i < runs; i++) bare.push(await bareFirstFrame());
  const visits = [];
  for (let i = 0; i < runs; i++) visits.push(await gameVisit());
  const bareMs = median(bare);
  const gameFirst = median(visits.map((v) => v.firstFrame));
  const gameMark = median(visits.map((v) => (v.gameMark ? v.gameMark.at : NaN)));
  const answered = median(visits.map((v) => v.answeredAt));
  const bytes = median(visits.map((v) => v.pageBytes));
  const workerBytes = median(visits.map((v) => v.workerBytes));
  result.firstFrame = {
    bareMs: bare,
    gameMs: visits.map((v) => v.firstFrame),
    gameMarkMs: visits.map((v) => (v.gameMark ? v.gameMark.at : null)),
    gameMarkName: visits[0].gameMark ? visits[0].gameMark.name : null,
    marks: visits[0].marks,
    medianMarks: Object.fromEntries(
      visits[0].marks.map((m) => [m.name, median(visits.map((v) => (v.marks.find((x) => x.name === m.name) || {}).at))]),
    ),
    medianBareMs: bareMs,
    medianGameMs: gameFirst,
    ratio: gameFirst / bareMs,
  };
  result.firstTapAnswered = {
    ms: visits.map((v) => v.answeredAt),
    menuShownMs: visits.map((v) => v.menuAt),
    medianMenuShownMs: median(visits.map((v) => v.menuAt)),
    tapped: visits.map((v) => v.tapped),
    medianMs: answered,
    budgetMs: 2 * bareMs,
    restPackInMs: visits.map((v) => v.packAt),
  };
  result.bytes = {
    page: visits.map((v) => v.pageBytes),
    serviceWorker: visits.map((v) => v.workerBytes),
    medianPage: bytes,
    medianServiceWorker: workerBytes,
    budget: 8 * 1024 * 1024,
  };
  if (!Number.isFinite(gameFirst)) broken.push('the game showed no first frame');
  // What the player sees first of the start screen: the page's launch picture of it when that came before
  // the game's own first frame.
  const shown = visits.map((v) => {
    const launch = v.marks.find((m) => m.name === 'zel-launch-shown');
    return Math.min(launch ? launch.at : Infinity, v.firstFrame);
  });
  result.startShown = {
    ms: shown,
    byLaunchPicture: visits.map((v, i) => shown[i] < v.firstFrame),
    medianMs: median(shown),
    medianBareMs: bareMs,
    ratio: median(shown) / bareMs,
    budgetRatio: 1.5,
  };

  // ZEL_BENCH_QUICK=1: the loading figures only (first frame, menu, bytes), for trying a change to loading
  if (process.env.ZEL_BENCH_QUICK === '1') throw new Quick();
  const native = nativeFrameCost();
  let web = [];
  try {
    web = await browserFrameCost();
  } catch (e) {
    broken.push(`Module.zel.benchFrames: ${e.message.split('\n')[0]}`);
  }
  result.frameCost = {
    browserMs: web,
    nativeMs: native.ms || null,
    nativeError: native.error || null,
    medianBrowserMs: median(web),
    medianNativeMs: native.ms ? median(native.ms) : null,
    ratio: native.ms ? median(web) / median(native.ms) : null,
    budgetRatio: 1.3,
  };
  try {
    result.dressupFps = await dressupFps();
  } catch (e) {
    broken.push(`dress-up fps: ${e.message.split('\n')[0]}`);
  }
} catch (e) {
  if (!(e instanceof Quick)) broken.push(e.message.split('\n')[0]);
} finally {
  await browser.close();
}
result.broken = broken;

const outDir = path.join(repoRoot, 'build/web');
mkdirSync(outDir, { recursive: true });
writeFileSync(path.join(outDir, 'bench.json'), JSON.stringify(result, null, 2) + '\n');

const f = (x, d = 0) => (x === null || x === undefined || !Number.isFinite(x) ? 'n/a' : x.toFixed(d));
const mb = (x) => (Number.isFinite(x) ? (x / 1024 / 1024).toFixed(2) + ' MiB' : 'n/a');
const rows = [];
if (result.startShown)
  rows.push([
    'start screen on screen (cold, phone link)',
    `${f(result.startShown.medianMs)} ms (${result.startShown.byLaunchPicture.filter(Boolean).length}/${runs} by the launch picture)`,
    `bare SDL page ${f(result.startShown.medianBareMs)} ms (budget 1.5x)`,
    `${f(result.startShown.ratio, 2)}x`,
  ]);
if (result.firstFrame)
  rows.push([
    "the game's first frame (cold, phone link)",
    `${f(result.firstFrame.medianGameMs)} ms` + (result.firstFrame.gameMarkName ? ` (mark ${f(median(result.firstFrame.gameMarkMs.map(Number)))} ms)` : ''),
    `bare SDL page ${f(result.firstFrame.medianBareMs)} ms`,
    `${f(result.firstFrame.ratio, 2)}x`,
  ]);
if (result.firstTapAnswered)
  rows.push([
    'open to first tap answered',
    `${f(result.firstTapAnswered.medianMs)} ms (menu shown ${f(result.firstTapAnswered.medianMenuShownMs)} ms)`,
    `2x bare ${f(result.firstTapAnswered.budgetMs)} ms`,
    `${f(result.firstTapAnswered.medianMs / result.firstTapAnswered.budgetMs, 2)}x`,
  ]);
if (result.bytes)
  rows.push([
    'bytes transferred (page + worker)',
    `${mb(result.bytes.medianPage)} + ${mb(result.bytes.medianServiceWorker)}`,
    `8 MiB`,
    `${f(result.bytes.medianPage / result.bytes.budget, 2)}x`,
  ]);
if (result.frameCost)
  rows.push([
    'dress-up frame, whole redraw',
    `${f(result.frameCost.medianBrowserMs, 2)} ms`,
    result.frameCost.medianNativeMs ? `native ${f(result.frameCost.medianNativeMs, 2)} ms (budget 1.3x)` : `native: ${result.frameCost.nativeError}`,
    result.frameCost.ratio ? `${f(result.frameCost.ratio, 2)}x` : 'n/a',
  ]);
if (result.dressupFps)
  rows.push([
    `dress-up fps, CPU /${cpuSlowdown}, tapping`,
    `${f(result.dressupFps.gameFps, 1)} game frames/s`,
    `${f(result.dressupFps.rafFps, 1)} animation frames/s`,
    `${result.dressupFps.taps} taps`,
  ]);
if (result.firstFrame && Object.keys(result.firstFrame.medianMarks).length)
  rows.push([
    'page marks (median ms)',
    Object.entries(result.firstFrame.medianMarks).map(([k, v]) => `${k.replace(/^zel-/, '')} ${f(v)}`).join(', '),
    '',
    '',
  ]);
const widths = [0, 1, 2, 3].map((i) => Math.max(...rows.map((r) => r[i].length), 6));
console.log(['figure', 'measured', 'baseline', 'ratio'].map((h, i) => h.padEnd(widths[i])).join('  '));
for (const r of rows) console.log(r.map((c, i) => c.padEnd(widths[i])).join('  '));
console.log(`written ${path.join(outDir, 'bench.json')}`);
if (broken.length) {
  for (const b of broken) console.error(`broken: ${b}`);
  process.exit(1);
}
