// Save to gallery and back: the picture a player keeps is a JPEG whose recipe is the stored cover's
// record, and "Add from gallery" with that picture brings a deleted cover back, once.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as g from './lib/game.mjs';
import { jpegRecipe } from './lib/jpeg.mjs';
import { siteUrl } from './lib/serve.mjs';
import { openPlayer } from './lib/session.mjs';

// Sharing is stubbed so the test can choose the page's way out: with __ztShareOn false the page finds
// no share sheet and downloads; with it true, the File the page hands to the sheet is recorded.
function stubShare() {
  window.__ztShareOn = false;
  window.__ztShared = [];
  Object.defineProperty(Navigator.prototype, 'canShare', {
    configurable: true,
    value(data) {
      return window.__ztShareOn && !!(data && data.files && data.files.length);
    },
  });
  Object.defineProperty(Navigator.prototype, 'share', {
    configurable: true,
    async value(data) {
      if (!window.__ztShareOn) throw new DOMException('no share sheet here', 'NotAllowedError');
      for (const f of data.files || []) {
        const bytes = new Uint8Array(await f.arrayBuffer());
        let bin = '';
        for (let i = 0; i < bytes.length; i += 0x8000) bin += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        window.__ztShared.push({ name: f.name, type: f.type, base64: btoa(bin) });
      }
    },
  });
}

let player;
const scratch = mkdtempSync(path.join(tmpdir(), 'zel-web-gallery-'));
before(async () => {
  player = await openPlayer(await siteUrl(), { beforeGoto: (context) => context.addInitScript(stubShare) });
});
after(async () => {
  await player?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// The cover editor's save: the pose for the picture, the picture taken, the pose over.
async function saveFromEditor(page) {
  const saved = (await g.value(page, 'Canvas/Camera', 'ScreenShot.saved')) ?? 0;
  await g.tap(page, 'Canvas/Gallery');
  await g.waitFor(page, ['Canvas/Camera', 'ScreenShot.saved', saved + 1], { what: 'the picture to be taken' });
  await g.waitFor(page, ['Canvas/Revista', 'size.x', 700], { what: 'the cover back in place', timeout: 10_000 });
}

test('save to gallery gives a JPEG with the record as its recipe; add from gallery brings it back once', { timeout: 240_000 }, async () => {
  const { page } = player;
  await g.reachMenu(page);
  await g.menuToDressup(page);
  const cc = await g.value(page, '@wardrobe', 'CC');
  await g.dressupToCover(page);
  await g.placePhoto(page, 1);
  await g.stepOnce(page, 'Canvas/BTitlu', '@wardrobe', `Caracter.${cc}.IDR.17`);
  await g.storeCover(page);
  const saves = await g.readSaves(page);
  assert.equal(saves?.Poze?.length, 1, 'Saves.json holds the stored cover');
  const record = saves.Poze[0];

  // No share sheet: the page downloads the picture.
  const downloadEvent = page.waitForEvent('download', { timeout: 20_000 });
  await saveFromEditor(page);
  const download = await downloadEvent;
  const jpegPath = path.join(scratch, download.suggestedFilename() || 'cover.jpg');
  await download.saveAs(jpegPath);
  assert.match(download.suggestedFilename(), /\.jpe?g$/i, 'the download is named as a JPEG');
  const bytes = readFileSync(jpegPath);
  assert.deepEqual(jpegRecipe(bytes).Vec, record.Vec, 'the downloaded picture carries the record');

  // A share sheet: the page hands it the picture as a File.
  await page.evaluate(() => {
    window.__ztShareOn = true;
  });
  await saveFromEditor(page);
  const shared = await g.waitInPage(page, () => window.__ztShared.length > 0 && window.__ztShared, null, {
    what: 'the picture handed to the share sheet',
    timeout: 20_000,
  });
  assert.equal(shared.length, 1, 'one File shared');
  assert.equal(shared[0].type, 'image/jpeg');
  assert.deepEqual(jpegRecipe(Buffer.from(shared[0].base64, 'base64')).Vec, record.Vec, 'the shared picture carries the record');
  await page.evaluate(() => {
    window.__ztShareOn = false;
  });

  // Home; the shelf's only cover deleted.
  await g.tapToLeave(page, 'Canvas/Home', 'Cover');
  await g.closeAdvertIfShown(page);
  await g.waitScene(page, 'Menu', { timeout: 30_000 });
  await g.closeAdvertIfShown(page, { within: 2_000 });
  await g.tapUntil(page, 'Canvas/Shelf/Open', ['Canvas/Shelf/Panel', 'active', true]);
  await g.waitFor(page, ['Canvas/Shelf/Panel/Delete', 'Image.enabled', true]);
  await g.tap(page, 'Canvas/Shelf/Panel/Delete');
  await g.waitFor(page, ['Canvas/Shelf/Open', 'Button.interactable', false], { what: 'an empty shelf' });
  await g.waitFor(page, ['@statics', 'SerilizeElements.archive', null], { what: 'an empty archive' });

  // The file picker, given the downloaded picture: the cover is back.
  const importOnce = async () => {
    const chooserEvent = page.waitForEvent('filechooser', { timeout: 10_000 });
    await g.tap(page, 'Canvas/Shelf/AddFromGallery');
    const chooser = await chooserEvent;
    assert.equal(chooser.isMultiple(), true, 'the picker takes several pictures');
    assert.equal(await chooser.element().getAttribute('accept'), 'image/jpeg');
    await chooser.setFiles(jpegPath);
  };
  await importOnce();
  await g.waitFor(page, ['@statics', 'SerilizeElements.archive', (a) => a && a.Poze.length === 1], {
    what: 'the cover back from the gallery',
  });
  assert.deepEqual((await g.value(page, '@statics', 'SerilizeElements.archive')).Poze[0].Vec, record.Vec);
  await g.waitFor(page, ['@', 'toast', (t) => typeof t === 'string' && t.startsWith('1 cover is back on your shelf')]);
  await g.waitFor(page, ['Canvas/Shelf/Open', 'Button.interactable', true]);

  // The same picture again adds nothing.
  await importOnce();
  await g.waitFor(page, ['@', 'toast', (t) => typeof t === 'string' && t.startsWith('1 picture shows a cover already on your shelf')], {
    what: 'the second import\'s answer',
  });
  assert.equal(await g.archiveCount(page), 1, 'a second import of the same picture adds nothing');
  const after = await g.readSaves(page);
  assert.deepEqual(after.Poze.map((p) => p.Vec), [record.Vec], 'Saves.json holds the one cover');
  assert.deepEqual(player.errors, [], 'no errors on the page');
});
