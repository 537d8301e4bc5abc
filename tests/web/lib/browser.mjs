// Chromium for the browser tests: Debian's own build driven by playwright-core, a phone's viewport and
// touch, a profile of its own per test so storage never leaks from one test into the next.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

// The machine has no network: without these Chromium keeps trying to reach its own services and floods
// the log with refused connections.
export const chromiumFlags = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

// A phone held upright: 390x844 CSS pixels at three device pixels each, with touch.
export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch {
      // not on PATH under this name
    }
  }
  for (const p of ['/usr/bin/chromium', '/usr/bin/chromium-browser']) if (existsSync(p)) return p;
  throw new Error('no Chromium found: install Debian\'s chromium or set CHROMIUM');
}

// A browser with a fresh profile folder (removed on close), so IndexedDB, the service worker and Web
// Locks behave as for a returning player across reloads, and as for a new one in the next test.
export async function launchPhone({ extraArgs = [], contextOptions = {} } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'zel-web-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: [...chromiumFlags, ...extraArgs],
    ...phone,
    // The page's language picks the game's: the tests read English texts, whatever the machine's.
    locale: 'en-US',
    ...contextOptions,
  });
  context.setDefaultTimeout(30_000);
  return {
    context,
    profile,
    async close() {
      await context.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The first page of a persistent context (Chromium opens one blank tab by itself).
export async function firstPage(context) {
  return context.pages()[0] ?? (await context.newPage());
}
