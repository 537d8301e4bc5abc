import { chromium } from 'playwright-core';
import { chromiumFlags, chromiumPath, phone } from './lib/browser.mjs';
import * as g from './lib/game.mjs';
const url = process.env.ZEL_SITE_URL;
const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumFlags });
const context = await browser.newContext({ ...phone });
await g.installProbe(context);
const page = await context.newPage();
page.on('console', (m) => { if (/preload|zelvorin/i.test(m.text())) console.log('console:', m.text().slice(0, 200)); });
const cdp = await context.newCDPSession(page);
await cdp.send('Network.enable');
await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 });
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await page.goto(url);
await g.waitForGame(page, { timeout: 120000 });
await g.sleep(Number(process.env.WAIT || 6000));
const r = await page.evaluate(() => ({
  first: window.__zt.firstFrameAt,
  res: performance.getEntriesByType('resource').map((e) => [e.name.split('/').pop().slice(0, 40), Math.round(e.startTime), Math.round(e.responseStart), Math.round(e.responseEnd), e.transferSize]),
  nav: (({ responseStart, responseEnd, domInteractive, domContentLoadedEventEnd }) => ({ responseStart, responseEnd, domInteractive, domContentLoadedEventEnd }))(performance.getEntriesByType('navigation')[0]),
  marks: performance.getEntriesByType('mark').map((m) => [m.name, Math.round(m.startTime)]),
}));
console.log(JSON.stringify(r.nav), 'first frame', Math.round(r.first));
for (const x of r.res) console.log(x.join('\t'));
for (const x of r.marks) console.log(x.join('\t'));
await browser.close();
