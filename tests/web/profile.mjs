// Where the start's time goes: one cold visit on the simulated phone (bench.mjs's link and CPU), sampled by
// Chromium's profiler from navigation to the game's first frame. Prints the page's marks, the game's own
// start marks (`zel:` lines on the console) and the functions that took the most time, self and total,
// and writes the profile to build/web/start.cpuprofile (open it in Chromium's DevTools). Wasm functions
// have names when the game is linked with ZEL_WEB_PROFILING=ON.
// Run by `tests/web/run.sh SITE --profile` (ZEL_SITE_URL).
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumFlags, chromiumPath, phone, repoRoot } from './lib/browser.mjs';
import * as g from './lib/game.mjs';

const siteUrl = process.env.ZEL_SITE_URL;
if (!siteUrl) {
  console.error('profile.mjs: run it through tests/web/run.sh SITE --profile');
  process.exit(2);
}
const query = process.env.ZEL_PROFILE_QUERY || '';
const link = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 };

const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumFlags });
try {
  const context = await browser.newContext({ ...phone });
  await g.installProbe(context);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => {
    const t = m.text();
    if (/zel:|\bms\b/.test(t) || m.type() === 'error' || m.type() === 'warning') lines.push(t);
  });
  page.on('pageerror', (e) => lines.push('page error: ' + e.message));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  // each request's start, first byte and end (CDP's seconds), for the waterfall
  const requests = new Map();
  cdp.on('Network.requestWillBeSent', (e) => requests.set(e.requestId, { url: e.request.url, sent: e.timestamp }));
  cdp.on('Network.responseReceived', (e) => {
    const r = requests.get(e.requestId);
    if (r) r.first = e.timestamp;
  });
  cdp.on('Network.loadingFinished', (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, { done: e.timestamp, bytes: e.encodedDataLength });
  });
  await cdp.send('Network.emulateNetworkConditions', link);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  await page.goto(siteUrl + query);
  try {
    await g.waitInPage(page, () => window.__zt && window.__zt.firstFrameAt, null, { what: 'the first frame', timeout: 60_000 });
  } catch (e) {
    console.error(lines.join('\n'));
    throw e;
  }
  const { profile } = await cdp.send('Profiler.stop');
  const marks = await page.evaluate(() => ({
    first: window.__zt.firstFrameAt,
    marks: performance.getEntriesByType('mark').map((m) => [m.name, Math.round(m.startTime)]),
  }));
  await context.close();

  const out = path.join(repoRoot, 'build/web/start.cpuprofile');
  mkdirSync(path.dirname(out), { recursive: true });
  writeFileSync(out, JSON.stringify(profile));

  // self and total time per function name (total counted once per sample, however deep the recursion)
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const self = new Map();
  const total = new Map();
  const name = (n) => n.callFrame.functionName || `(${n.callFrame.url.split('/').pop() || 'anonymous'})`;
  for (let i = 0; i < profile.samples.length; i++) {
    const dt = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    let n = byId.get(profile.samples[i]);
    self.set(name(n), (self.get(name(n)) || 0) + dt);
    const seen = new Set();
    for (let id = n.id; id !== undefined; id = parent.get(id)) {
      const k = name(byId.get(id));
      if (seen.has(k)) continue;
      seen.add(k);
      total.set(k, (total.get(k) || 0) + dt);
    }
  }
  const top = (m, count) => [...m.entries()].sort((a, b) => b[1] - a[1]).slice(0, count);
  console.log(`first frame at ${Math.round(marks.first)} ms; marks: ${marks.marks.map(([k, v]) => `${k} ${v}`).join(', ')}`);
  for (const l of lines) console.log(`  ${l}`);
  // the waterfall, in ms from the first request (the page itself, about where navigation starts)
  const all = [...requests.values()].sort((a, b) => a.sent - b.sent);
  const t0 = all.length ? all[0].sent : 0;
  const ms = (t) => (t === undefined ? '   -' : String(Math.round((t - t0) * 1000)).padStart(5));
  console.log('\nsent  first   done    bytes  request');
  for (const r of all)
    console.log(`${ms(r.sent)} ${ms(r.first)} ${ms(r.done)} ${String(r.bytes ?? '-').padStart(8)}  ${r.url.replace(siteUrl, '/')}`);
  console.log('\nself ms   function');
  for (const [k, v] of top(self, 30)) console.log(`${v.toFixed(1).padStart(7)}   ${k}`);
  console.log('\ntotal ms  function');
  for (const [k, v] of top(total, 60)) console.log(`${v.toFixed(1).padStart(7)}   ${k}`);
  console.log(`\nwritten ${out}`);
} finally {
  await browser.close();
}
