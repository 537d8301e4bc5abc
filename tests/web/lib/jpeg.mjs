// The recipe a saved cover carries: the JSON in the picture's JPEG comment segment (COM, 0xFFFE).

// Every comment segment before the picture data, as text.
export function jpegComments(bytes) {
  const b = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
  if (b.length < 4 || b[0] !== 0xff || b[1] !== 0xd8) throw new Error('not a JPEG: no start-of-image marker');
  const out = [];
  let i = 2;
  while (i + 4 <= b.length) {
    if (b[i] !== 0xff) throw new Error(`not a JPEG marker at byte ${i}`);
    const marker = b[i + 1];
    // Fill bytes may stand before a marker.
    if (marker === 0xff) {
      i += 1;
      continue;
    }
    // Markers of no length.
    if (marker === 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      i += 2;
      continue;
    }
    const len = (b[i + 2] << 8) | b[i + 3];
    if (len < 2 || i + 2 + len > b.length) throw new Error(`segment at byte ${i} runs past the file`);
    if (marker === 0xfe) out.push(new TextDecoder().decode(b.subarray(i + 4, i + 2 + len)));
    // Start of scan: the picture data follows, no more headers.
    if (marker === 0xda) break;
    i += 2 + len;
  }
  return out;
}

// The cover recipe in a saved picture: {game, format, Vec}.
export function jpegRecipe(bytes) {
  for (const c of jpegComments(bytes)) {
    try {
      const r = JSON.parse(c.replace(/\0+$/, ''));
      if (r && Array.isArray(r.Vec)) return r;
    } catch {
      // another program's comment
    }
  }
  throw new Error('the picture carries no cover recipe');
}
