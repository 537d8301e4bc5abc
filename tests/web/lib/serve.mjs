// The site under test, served by the project's own static server on a free port of 127.0.0.1.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { repoRoot } from './browser.mjs';

// Starts tools/web/serve.py over `dir`; resolves once the server has printed its address (its first line).
export function startServer(dir, { timeoutMs = 20_000 } = {}) {
  const child = spawn('python3', [path.join(repoRoot, 'tools/web/serve.py'), dir, '--port', '0'], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (d) => {
    stderr += d;
  });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => {
      child.kill();
      reject(new Error(`serve.py printed no address within ${timeoutMs} ms: ${stderr}`));
    }, timeoutMs);
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`serve.py ended (exit ${code}) before printing its address: ${stderr}`));
    });
    child.stdout.on('data', (d) => {
      out += d;
      const nl = out.indexOf('\n');
      if (nl < 0) return;
      clearTimeout(timer);
      const line = out.slice(0, nl).trim();
      const m = line.match(/https?:\/\/[^\s]+/);
      if (!m) {
        child.kill();
        reject(new Error(`serve.py's first line holds no address: ${line}`));
        return;
      }
      const url = m[0].endsWith('/') ? m[0] : m[0] + '/';
      child.removeAllListeners('exit');
      resolve({
        url,
        stop: () =>
          new Promise((done) => {
            if (child.exitCode !== null) return done();
            child.once('exit', () => done());
            child.kill('SIGTERM');
          }),
      });
    });
  });
}

let shared = null;

// The game's address: ZEL_SITE_URL when run.sh serves it, else a server of this process over
// ZEL_SITE (default build/web/site), stopped when the process ends.
export async function siteUrl() {
  if (process.env.ZEL_SITE_URL) return process.env.ZEL_SITE_URL.replace(/\/?$/, '/');
  if (!shared) {
    shared = startServer(path.resolve(process.env.ZEL_SITE || path.join(repoRoot, 'build/web/site')));
    const s = await shared;
    process.once('exit', () => s.stop());
  }
  return (await shared).url;
}
