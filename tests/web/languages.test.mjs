// The page speaks the browser's language where the game does: its lang, its own words and the manifest it links (the game's
// own texts follow navigator.language inside the game). A language the game lacks keeps the English ones.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { firstPage, launchPhone, repoRoot } from './lib/browser.mjs';
import { startServer } from './lib/serve.mjs';

let server;
before(async () => {
  server = await startServer(path.resolve(process.env.ZEL_SITE || path.join(repoRoot, 'build/web/site')));
});
after(async () => {
  await server?.stop();
});

const cases = [
  { locale: 'de-DE', lang: 'de', description: /Modespiel/, button: 'Vollbild' },
  { locale: 'pt-BR', lang: 'pt-BR', description: /jogo de moda/, button: 'Tela cheia' },
  { locale: 'fr-CA', lang: 'fr', description: /jeu de mode/, button: 'Plein écran' },
  { locale: 'ja-JP', lang: 'en', description: /fashion dress-up game/, button: 'Full screen' },
];

for (const c of cases) {
  test(`a ${c.locale} browser: the page's lang is ${c.lang} and its manifest is in that language`, async () => {
    const phone = await launchPhone({ contextOptions: { locale: c.locale } });
    try {
      const page = await firstPage(phone.context);
      await page.goto(server.url);
      const [lang, href, button] = await page.evaluate(() => [
        document.documentElement.lang,
        document.querySelector('link[rel="manifest"]')?.href,
        document.getElementById('fullscreen').title,
      ]);
      assert.equal(lang, c.lang);
      // The page's own words too (its loading and error lines use the same table).
      assert.equal(button, c.button);
      const manifest = JSON.parse(await (await fetch(href)).text());
      assert.equal(manifest.lang, c.lang);
      assert.match(manifest.description, c.description);
      assert.equal(manifest.name, 'Zelvorin');
    } finally {
      await phone.close();
    }
  });
}
