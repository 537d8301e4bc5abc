import { chromium } from 'playwright-core';
import { chromiumFlags, chromiumPath, phone } from './lib/browser.mjs';
import * as g from './lib/game.mjs';
const url = process.env.ZEL_SITE_URL;
const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumFlags });
const context = await browser.newContext({ ...phone });
await g.installProbe(context);
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Network.enable');
await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 });
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
await cdp.send('Profiler.start');
await page.goto(url);
await g.waitForGame(page, { timeout: 120000 });
const { profile } = await cdp.send('Profiler.stop');
const first = await page.evaluate(() => window.__zt.firstFrameAt);
const marks = await page.evaluate(() => performance.getEntriesByType('mark').map((m) => [m.name, Math.round(m.startTime)]));
// self time per function, in the window between zel-main and the first frame, and overall
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const parent = new Map();
for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
const self = new Map();
const total = new Map();
let t = profile.startTime;
const navStart = profile.startTime; // rough
const mainAt = marks.find((m) => m[0] === 'zel-main');
for (let i = 0; i < profile.samples.length; i++) {
  t += profile.timeDeltas[i];
  const n = byId.get(profile.samples[i]);
  const k = `${n.callFrame.functionName || '(anon)'} ${n.callFrame.url.split('/').pop().slice(0, 30)}:${n.callFrame.lineNumber}`;
  self.set(k, (self.get(k) || 0) + (profile.timeDeltas[i + 1] || 0) / 1000);
  // inclusive: walk up once per distinct key
  const seen = new Set();
  let id = n.id;
  while (id !== undefined) {
    const m = byId.get(id);
    const kk = `${m.callFrame.functionName || '(anon)'} ${m.callFrame.url.split('/').pop().slice(0, 30)}:${m.callFrame.lineNumber}`;
    if (!seen.has(kk)) { seen.add(kk); total.set(kk, (total.get(kk) || 0) + (profile.timeDeltas[i + 1] || 0) / 1000); }
    id = parent.get(id);
  }
}
console.log('first', Math.round(first), JSON.stringify(marks));
console.log('--- self');
for (const [k, v] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 25)) console.log(v.toFixed(0).padStart(6), k);
console.log('--- total');
for (const [k, v] of [...total].sort((a, b) => b[1] - a[1]).slice(0, 40)) console.log(v.toFixed(0).padStart(6), k);
await browser.close();
