// The road of one look in a phone's browser: menu, dress-up, three photos, a cover stored, and the shelf
// showing it after the page is opened again.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as g from './lib/game.mjs';
import { siteUrl } from './lib/serve.mjs';
import { openPlayer, shot } from './lib/session.mjs';

let player;
before(async () => {
  player = await openPlayer(await siteUrl());
});
after(async () => {
  await player?.close();
});

test('menu to dress-up to photo shoot to cover, stored, on the shelf after a reload', async () => {
  const { page } = player;
  await g.reachMenu(page);
  // Module.zel.nodeRect gives a node's centre and size in CSS pixels: the canvas root fills the canvas.
  const [root, box] = await page.evaluate(() => [Module.zel.nodeRect('Canvas'), document.getElementById('canvas').getBoundingClientRect().toJSON()]);
  assert.ok(Math.abs(root.x - (box.left + box.width / 2)) < 2 && Math.abs(root.y - (box.top + box.height / 2)) < 2, `the canvas root's centre ${JSON.stringify(root)} is the canvas's ${JSON.stringify(box)}`);
  assert.ok(Math.abs(root.w - box.width) < 2 && Math.abs(root.h - box.height) < 2, 'the canvas root is as large as the canvas');
  await g.waitFor(page, ['Canvas/Shelf/Open', 'Button.interactable', false], { what: 'an empty shelf' });
  await shot(page, 'menu.png');

  await g.menuToDressup(page);
  await g.waitFor(page, ['Canvas/Girl/Lower', 'Image.sprite', 'Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5']);
  // the put-on's sparkles die down before the picture
  await g.sleep(700);
  await shot(page, 'dressup.png');

  const cc = await g.value(page, '@wardrobe', 'CC');
  await g.dressupToCover(page);
  await g.placePhoto(page, 2);
  // Frame, title, subtitle and filter one step each, so the cover is a whole one.
  for (const [button, slot] of [
    ['BCoperta', 16],
    ['BTitlu', 17],
    ['BSubtitlu', 18],
    ['BFiltre', 19],
  ])
    await g.stepOnce(page, `Canvas/${button}`, '@wardrobe', `Caracter.${cc}.IDR.${slot}`);
  await g.sleep(300);
  await shot(page, 'cover.png');

  const count = await g.storeCover(page);
  assert.equal(count, 1);
  assert.equal(await g.value(page, '@', 'toast'), 'Cover stored on your shelf');
  const record = (await g.value(page, '@statics', 'SerilizeElements.archive')).Poze[0];
  assert.equal(record.Vec[3], 5, 'the dress is in the record');
  const saved = await g.readSaves(page);
  assert.deepEqual(saved.Poze?.[0], record, 'Saves.json holds the stored record');

  await page.reload();
  await g.waitForGame(page);
  await g.reachMenu(page);
  await g.waitFor(
    page,
    [
      ['@statics', 'SerilizeElements.archive', (a) => a && a.Poze.length === 1],
      ['Canvas/Shelf/Open', 'Button.interactable', true],
    ],
    { what: 'the stored cover after the reload' },
  );
  await g.tapUntil(page, 'Canvas/Shelf/Open', ['Canvas/Shelf/Panel', 'active', true]);
  await g.waitFor(page, [
    ['Canvas/Shelf/Panel/Cover/Photo/Girl/Garment', 'Image.sprite', 'Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5'],
    ['Canvas/Shelf/Panel/Cover/Photo/Girl/Hair', 'Image.sprite', 'Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/E-coafura3'],
  ]);
  await g.sleep(500);
  await shot(page, 'shelf.png');
  assert.deepEqual(player.errors, [], 'no errors on the page');
});
