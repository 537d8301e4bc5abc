// One player's browser on the game's page: a fresh profile, the probe, the page's errors collected.
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { firstPage, launchPhone, repoRoot } from './browser.mjs';
import { installProbe, waitForGame } from './game.mjs';

export const shotsDir = path.join(repoRoot, 'build/web/shots');

export async function openPlayer(url, { launch = {}, beforeGoto } = {}) {
  const browser = await launchPhone(launch);
  await installProbe(browser.context);
  const page = await firstPage(browser.context);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  // ZEL_WEB_DEBUG=1 shows what the page writes to its console.
  if (process.env.ZEL_WEB_DEBUG) page.on('console', (m) => console.log(`# page ${m.type()}: ${m.text()}`));
  if (beforeGoto) await beforeGoto(browser.context, page);
  await page.goto(url);
  await waitForGame(page);
  return { ...browser, page, errors };
}

// A phone's mobile link on the page (20 Mbit/s down, 40 ms latency), as the benchmarks simulate it: the
// game's code arrives after the start pack and small pictures, as it does for a player.
export const phoneLink = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 };

export async function onPhoneLink(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', phoneLink);
}

export async function shot(page, name) {
  mkdirSync(shotsDir, { recursive: true });
  const file = path.join(shotsDir, name);
  await page.screenshot({ path: file });
  return file;
}
