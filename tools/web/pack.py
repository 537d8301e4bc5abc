#!/usr/bin/env python3
"""Assembles the browser build's site from the native art pack and the wasm game.

    pack.py --assets build/release/assets --game build/web/game --out build/web/site
            [--asset-log-from build/release/zelvorin] [--icons DIR] [--cache DIR] [--jobs N]

The site holds the page shell (web/), the game (zelvorin.js and zelvorin.wasm, when built), the page icons
and three asset packs: `start` (fonts, scenes, config, the texts (po/) and the files the Start screen opens, in place before
main), `menu` (what the Menu screen opens, fetched while the splash shows) and `rest` (everything else, fetched
after it). Each pack is one `<name>.<hash>.data` blob plus a `<name>.<hash>.json` index; packs.json names them
(and index.html carries a copy, with preload links for what the first frame waits for). Pictures are
palette-quantised with pngquant where that is invisible, the fonts are cut to the letters the game can show,
the music is OGG Vorbis, and compressible files get precompressed `.gz` and `.br` twins beside them for
serve.py. The same input gives the same bytes.

Python standard library only; runs the Debian tools pngquant, optipng, oggenc (vorbis-tools), brotli and
fontTools.subset (python3-fonttools, in /usr/bin/python3).
"""

import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
WEB_DIR = os.path.join(REPO, "web")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]

# pngquant keeps up to 256 colours (max 100) and dithers; a picture that would fall below quality 90 keeps its
# original. Measured on the art pack: every picture lands at Q 92..100, 15.9 MB -> 4.6 MB. A max below 100
# (e.g. 85-98) makes pngquant drop to a few dozen colours and dither the soft backdrops into noise that is
# both visible and larger.
PNGQUANT_ARGS = ["--quality", "90-100", "--speed", "1", "--strip"]
# optipng squeezes the pictures pngquant leaves alone (the game writes its PNGs at zlib level 3).
OPTIPNG_ARGS = ["-o2", "-quiet", "-strip", "all"]
# The music is mono 22 kHz; quality 5 is about 40 kbit/s there (a 32 s loop: 1.4 MB of WAV -> 160 KB) and keeps
# the loop sample-exact. Quality 3 saved only 30 KB a track and smeared the highs audibly more.
OGGENC_QUALITY = "5"
# Sounds shorter than this stay WAV when the OGG is not much smaller: effects start with no decoder warm-up.
EFFECT_WAV_BYTES = 64 * 1024
# Files whose gzip is not at least this much smaller are served as they are.
GZIP_MIN_SAVING = 0.05
BUDGET_BYTES = 8_000_000
# The line of web/index.html that becomes the preload links and the inline packs.json.
PRELOAD_MARK = "<!-- pack.py: preloads -->"
# Where web/index.html's launch script takes the launch pictures, {language code: address}.
LAUNCH_MARK = "/* pack.py: launch */ {}"
# The letters the game can show: English, Romanian (with the comma-below s and t), French, Spanish, German and
# Brazilian Portuguese, their punctuation (dashes, curly and low quotes, guillemets, the ellipsis), the euro,
# trade mark and copyright signs, the spacing accents and the replacement character. The whole DejaVu pair is
# 1.4 MB, cut to these about 150 KB. Kerning stays (the legacy kern table is what SDL_ttf reads through
# FreeType, GPOS for the rest) and so does the hinting, so the letters look as natively.
FONT_UNICODES = ("U+0020-007E,U+00A0-00FF,U+0100-017F,U+0218-021B,U+02C6-02C7,U+02D8-02DD,U+2010-2027,"
                 "U+2030-203A,U+2044,U+20AC,U+2122,U+2212,U+FFFD")
FONT_SUBSET_ARGS = ["--unicodes=" + FONT_UNICODES, "--layout-features=*", "--legacy-kern", "--hinting",
                    "--notdef-outline", "--name-IDs=*", "--name-languages=*", "--no-recalc-timestamp"]
# Debian's fonttools (python3-fonttools) lives in the system python, which may not be the python3 on PATH.
FONTTOOLS_PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
# Bump when the way a file is converted changes, so cached conversions are not reused.
RECIPE_VERSION = "1"


def die(msg):
    print("pack.py: " + msg, file=sys.stderr)
    sys.exit(1)


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def gzip_bytes(data):
    # mtime 0 and no file name in the header, so the .gz is the same on every run
    return gzip.compress(data, compresslevel=9, mtime=0)


# --- a small PNG reader and writer, for the page icons -------------------------------------------------------


def png_read(data):
    """Returns (width, height, RGBA bytearray) of an 8-bit non-interlaced PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, palette, trns = 8, [], None, None
    width = height = depth = ctype = interlace = 0
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            trns = body
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    low = depth in (1, 2, 4) and ctype in (0, 3)
    if (depth != 8 and not low) or interlace != 0 or ctype not in (0, 2, 3, 4, 6):
        raise ValueError("unsupported PNG layout (depth %d, colour type %d)" % (depth, ctype))
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(b"".join(idat))
    stride = (width * depth + 7) // 8 if low else width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if ftype == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif ftype == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif ftype == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif ftype == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if (pa <= pb and pa <= pc) else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        prev = line
        if low:
            # palette indices or grey levels packed several to a byte, highest bits first
            per, mask = 8 // depth, (1 << depth) - 1
            unpacked = bytearray(width)
            for x in range(width):
                v = (line[x // per] >> ((per - 1 - x % per) * depth)) & mask
                unpacked[x] = v if ctype == 3 else v * 255 // mask
            line = unpacked
        rows.append(line)
    out = bytearray(width * height * 4)
    o = 0
    for line in rows:
        for x in range(width):
            if ctype == 6:
                out[o:o + 4] = line[x * 4:x * 4 + 4]
            elif ctype == 2:
                out[o:o + 3] = line[x * 3:x * 3 + 3]
                out[o + 3] = 255
            elif ctype == 3:
                k = line[x]
                out[o:o + 3] = palette[k * 3:k * 3 + 3]
                out[o + 3] = trns[k] if trns is not None and k < len(trns) else 255
            elif ctype == 0:
                out[o:o + 3] = bytes((line[x],)) * 3
                out[o + 3] = 255
            else:
                out[o:o + 3] = bytes((line[x * 2],)) * 3
                out[o + 3] = line[x * 2 + 1]
            o += 4
    return width, height, out


def png_write(width, height, rgba):
    """An RGBA PNG (filter Up on every row; optipng recompresses it afterwards)."""
    stride = width * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        line = rgba[y * stride:(y + 1) * stride]
        raw.append(2)
        raw.extend((line[i] - prev[i]) & 255 for i in range(stride))
        prev = line

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def png_resize(width, height, rgba, size):
    """Area-averaged square downscale to size x size, in premultiplied alpha so edges do not darken."""

    def weights(src, dst):
        # for each destination pixel: the source pixels it covers and how much of each
        scale = src / dst
        table = []
        for d in range(dst):
            lo, hi = d * scale, (d + 1) * scale
            row, s = [], int(lo)
            while s < hi and s < src:
                w = min(hi, s + 1) - max(lo, s)
                if w > 1e-9:
                    row.append((s, w / scale))
                s += 1
            table.append(row)
        return table

    wx, wy = weights(width, size), weights(height, size)
    pre = [0.0] * (width * height * 4)
    for i in range(width * height):
        a = rgba[i * 4 + 3] / 255.0
        pre[i * 4] = rgba[i * 4] * a
        pre[i * 4 + 1] = rgba[i * 4 + 1] * a
        pre[i * 4 + 2] = rgba[i * 4 + 2] * a
        pre[i * 4 + 3] = float(rgba[i * 4 + 3])
    # horizontal pass into a size x height buffer, then vertical
    mid = [0.0] * (size * height * 4)
    for y in range(height):
        base = y * width * 4
        for dx, row in enumerate(wx):
            acc = [0.0, 0.0, 0.0, 0.0]
            for s, w in row:
                p = base + s * 4
                acc[0] += pre[p] * w
                acc[1] += pre[p + 1] * w
                acc[2] += pre[p + 2] * w
                acc[3] += pre[p + 3] * w
            o = (y * size + dx) * 4
            mid[o:o + 4] = acc
    out = bytearray(size * size * 4)
    for dy, col in enumerate(wy):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for s, w in col:
                p = (s * size + x) * 4
                acc[0] += mid[p] * w
                acc[1] += mid[p + 1] * w
                acc[2] += mid[p + 2] * w
                acc[3] += mid[p + 3] * w
            o = (dy * size + x) * 4
            a = acc[3]
            if a > 0.5:
                k = 255.0 / a
                out[o] = min(255, int(acc[0] * k + 0.5))
                out[o + 1] = min(255, int(acc[1] * k + 0.5))
                out[o + 2] = min(255, int(acc[2] * k + 0.5))
                out[o + 3] = min(255, int(a + 0.5))
    return out


def ico_from_pngs(pngs):
    """A .ico whose entries are PNGs (every browser reads those)."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    entries, body = b"", b""
    offset = 6 + 16 * len(pngs)
    for size, data in pngs:
        dim = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset + len(body))
        body += data
    return header + entries + body


# --- converting the art pack ---------------------------------------------------------------------------------


class Converter:
    def __init__(self, cache_dir, work_dir):
        self.cache_dir = cache_dir
        self.work_dir = work_dir
        self.notes = {"png_quantised": 0, "png_optipng": 0, "png_kept": 0, "ogg": 0, "wav_kept": 0,
                      "font_subset": 0, "font_whole": 0}
        self.fonttools = fonttools_version()

    def cached(self, kind, data, make):
        """Runs make(data) -> (bytes, note) once per input and recipe; the cache keeps the result."""
        recipe = json.dumps([kind, RECIPE_VERSION, PNGQUANT_ARGS, OPTIPNG_ARGS, OGGENC_QUALITY] +
                            ([FONT_SUBSET_ARGS, self.fonttools] if kind == "font" else []))
        key = sha256(recipe.encode() + b"\0" + data)
        if self.cache_dir:
            hit = os.path.join(self.cache_dir, key[:2], key)
            if os.path.exists(hit) and os.path.exists(hit + ".note"):
                return read(hit), read(hit + ".note").decode()
        out, note = make(data)
        if self.cache_dir:
            write(hit + ".tmp", out)
            write(hit + ".note", note.encode())
            os.replace(hit + ".tmp", hit)
        return out, note

    def run(self, args, stdin):
        return subprocess.run(args, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def png(self, data):
        def make(src):
            best, note = src, "png_kept"
            q = self.run(["pngquant", *PNGQUANT_ARGS, "-"], src)
            # exit 98/99: the result would be larger or below the quality floor; the original stays
            if q.returncode == 0 and q.stdout[:8] == b"\x89PNG\r\n\x1a\n" and len(q.stdout) < len(best):
                best, note = q.stdout, "png_quantised"
            else:
                with tempfile.TemporaryDirectory(dir=self.work_dir) as tmp:
                    p = os.path.join(tmp, "in.png")
                    write(p, src)
                    o = self.run(["optipng", *OPTIPNG_ARGS, "-out", os.path.join(tmp, "out.png"), p], None)
                    out = os.path.join(tmp, "out.png")
                    if o.returncode == 0 and os.path.exists(out) and os.path.getsize(out) < len(best):
                        best, note = read(out), "png_optipng"
            return best, note

        return self.cached("png", data, make)

    def font(self, data):
        """The font cut to the letters the game can show (hinting and kerning kept); whole when fonttools is
        missing, so the game still draws every text, only the first download is larger."""

        def make(src):
            with tempfile.TemporaryDirectory(dir=self.work_dir) as tmp:
                full, cut = os.path.join(tmp, "in.ttf"), os.path.join(tmp, "out.ttf")
                write(full, src)
                r = self.run([FONTTOOLS_PYTHON, "-m", "fontTools.subset", full, "--output-file=" + cut,
                              *FONT_SUBSET_ARGS], None)
                if r.returncode != 0 or not os.path.exists(cut) or os.path.getsize(cut) >= len(src):
                    return src, "font_whole"
                return read(cut), "font_subset"

        if not self.fonttools:
            self.notes["font_whole"] = self.notes.get("font_whole", 0) + 1
            return data
        out, note = self.cached("font", data, make)
        self.notes[note] = self.notes.get(note, 0) + 1
        return out

    def brotli(self, data):
        """The brotli twin of a file (quality 11: the same bytes every run), or None."""

        def make(src):
            r = self.run(["brotli", "-q", "11", "-c"], src)
            return (r.stdout, "br") if r.returncode == 0 and r.stdout else (b"", "none")

        out, note = self.cached("br", data, make)
        return out if note == "br" else None

    def wav(self, data, rel):
        """Returns (relative path, bytes, note): the OGG for music, the WAV for a short effect that gains little."""

        def make(src):
            with tempfile.TemporaryDirectory(dir=self.work_dir) as tmp:
                wav, ogg = os.path.join(tmp, "in.wav"), os.path.join(tmp, "out.ogg")
                write(wav, src)
                # a fixed stream serial: oggenc picks a random one otherwise, and the pack must not change
                serial = str(int(sha256(src)[:7], 16))
                r = self.run(["oggenc", "-Q", "-q", OGGENC_QUALITY, "--serial", serial, "--discard-comments",
                              "-o", ogg, wav], None)
                if r.returncode != 0 or not os.path.exists(ogg):
                    return src, "wav_kept"
                return read(ogg), "ogg"

        out, note = self.cached("ogg", data, make)
        if note == "ogg" and len(data) <= EFFECT_WAV_BYTES and len(out) * 2 > len(gzip_bytes(data)):
            return rel, data, "wav_kept"
        if note == "ogg":
            return rel[:-4] + ".ogg", out, note
        return rel, data, note


def fonttools_version():
    """fonttools' version in FONTTOOLS_PYTHON, or None when it is not installed."""
    try:
        r = subprocess.run([FONTTOOLS_PYTHON, "-c", "import fontTools; print(fontTools.version)"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return None
    return r.stdout.decode().strip() if r.returncode == 0 else None


def list_files(root):
    out = []
    for d, dirs, files in os.walk(root):
        dirs.sort()
        for f in sorted(files):
            full = os.path.join(d, f)
            out.append(os.path.relpath(full, root).replace(os.sep, "/"))
    return sorted(out)


def build_asset_files(assets, converter, jobs):
    """{relative path: bytes} of the web asset pack, and the map from native path to web path."""
    rels = [r for r in list_files(assets) if not r.startswith("screenshots/")]
    renamed = {}

    def convert(rel):
        data = read(os.path.join(assets, rel))
        low = rel.lower()
        if low.endswith(".png"):
            out, note = converter.png(data)
            return rel, out, note
        if low.endswith(".wav"):
            return converter.wav(data, rel)
        return rel, data, "copied"

    files = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as ex:
        for rel, (new_rel, out, note) in zip(rels, ex.map(convert, rels)):
            files[new_rel] = out
            renamed[rel] = new_rel
            converter.notes[note] = converter.notes.get(note, 0) + 1
    for font in FONTS:
        src = os.path.join(FONT_DIR, font)
        if not os.path.exists(src):
            die("missing font %s (Debian package fonts-dejavu-core)" % src)
        files["fonts/" + font] = converter.font(read(src))
    return files, renamed


# --- which files the first screens open ----------------------------------------------------------------------


# What each first screen opens, asked of the native game: the Start screen only until its 2-second splash
# ends (40 frames at 60 per second: before the menu loads), the Menu screen for 200 frames.
LOG_RUNS = (("Start", 40), ("Menu", 200))


def run_native(binary, assets, tmp, name, args, made, timeout, env=None):
    """Runs the native game headless on the asset root with a fresh data and pictures folder (what it makes
    must not depend on this machine's saved looks) until it has made the file `made`. None when it did, else
    why not: the game's own last line on stderr, or why it did not run."""
    data_dir, pics = os.path.join(tmp, name + "-data"), os.path.join(tmp, name + "-pictures")
    os.makedirs(data_dir)
    os.makedirs(pics)
    cmd = [binary, "--headless", *args, "--asset-root", assets, "--data-dir", data_dir, "--pictures-dir", pics,
           "--seed", "1"]
    try:
        r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout, env=env)
    except (OSError, subprocess.TimeoutExpired) as e:
        return "did not run: %s" % e
    if r.returncode != 0 or not os.path.exists(made):
        return (r.stderr.decode(errors="replace").strip().splitlines() or ["exit %d" % r.returncode])[-1]
    return None


def asset_log_lists(binary, assets):
    """{scene: set of files it opened} from the native game run headless with --asset-log; None when it
    cannot say."""
    if not binary or not os.path.exists(binary):
        return None, "no native game to ask (--asset-log-from)"
    lists = {}
    with tempfile.TemporaryDirectory() as tmp:
        for scene, frames in LOG_RUNS:
            seen = lists.setdefault(scene, set())
            log = os.path.join(tmp, scene + ".log")
            failed = run_native(binary, assets, tmp, scene,
                                ["--scene", scene, "--frames", str(frames), "--asset-log", log], log, 300)
            if failed:
                return None, "the native game gave no asset log for %s (%s)" % (scene, failed)
            with open(log, encoding="utf-8", errors="replace") as f:
                for line in f:
                    p = line.strip().replace("\\", "/")
                    while p.startswith("./"):
                        p = p[2:]
                    if p:
                        seen.add(p)
    return lists, "asset log of the native game (%s)" % ", ".join("%s %d frames" % r for r in LOG_RUNS)


def launch_pictures(binary, assets):
    """{language code: JPEG}: the start screen's first frame in English and each language of po/, drawn by
    the native game headless. The page shows the one of its language while the game downloads, so the
    start screen is there at once and the game's own first frame, drawn over it, changes nothing. None when
    there is no native game to draw them (the page then shows its plain loading screen)."""
    if not binary or not os.path.exists(binary):
        return None, "no native game to draw them (--asset-log-from)"
    codes = ["en"] + sorted(f[:-3] for f in os.listdir(os.path.join(assets, "po")) if f.endswith(".po"))
    pictures = {}
    with tempfile.TemporaryDirectory() as tmp:
        for code in codes:
            shot = os.path.join(tmp, "start.%s.jpg" % code)
            script = os.path.join(tmp, code + ".zs")
            with open(script, "w", encoding="utf-8") as f:
                f.write("frames 1\nscreenshot %s\n" % shot)
            env = dict(os.environ, LC_ALL=("en_US" if code == "en" else code) + ".UTF-8")
            failed = run_native(binary, assets, tmp, code, ["--script", script], shot, 120, env)
            if failed:
                return None, "the native game drew no start screen in %s (%s)" % (code, failed)
            pictures[code] = read(shot)
    return pictures, "launch pictures of the start screen: %s (%d KB in all)" % (
        ", ".join(sorted(pictures)), sum(len(v) for v in pictures.values()) // 1024)


def scene_named_files(assets, scenes=("Start", "Menu")):
    """Every asset file the given scene files (and the prefabs they include) name: also what their dialogs,
    sliders and buttons show only when touched, which a run without taps never opens."""
    wanted = set()

    def strings(node):
        if isinstance(node, str):
            yield node
        elif isinstance(node, list):
            for v in node:
                yield from strings(v)
        elif isinstance(node, dict):
            for v in node.values():
                yield from strings(v)

    def scan(scene_rel, depth=0):
        path = os.path.join(assets, "scenes", scene_rel)
        if depth > 8 or not os.path.exists(path):
            return
        with open(path, encoding="utf-8") as f:
            tree = json.load(f)
        for s in strings(tree):
            if s.endswith(".json"):
                scan(s, depth + 1)
            for cand in (s, s + ".png", s + ".wav", s + ".ogg"):
                if os.path.isfile(os.path.join(assets, cand)):
                    wanted.add(cand)

    for scene in scenes:
        scan(scene + ".json")
    return wanted


# The menu's arrows step through the five girls: each one's bare layers, name plate and speech bubble.
GIRL_PATTERNS = [r"^Sprites/butoane&co/(norisor[^/]*|[^/]*LS)\.png$",
                 r"^Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers\d+(-[a-z0-9]+)?\.png$",
                 r"^Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/pers\d+-coafura0\.png$",
                 r"^Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/bluze/pers\d+-tshirt\.png$"]


def girl_files(assets):
    return {rel for rel in list_files(assets) if any(re.search(p, rel) for p in GIRL_PATTERNS)}


def static_lists(assets):
    """A guess when the game cannot say: for Start what its scene file names, with the click and the title
    music; for Menu generously what its scene file names, the girls, all the UI and ads."""
    start = scene_named_files(assets, ("Start",))
    menu = scene_named_files(assets) | girl_files(assets)
    patterns = [r"^Sprites/ui/[^/]+$", r"^Sprites/ads/", r"^Sounds/(click|melodie-principala)\."]
    for rel in list_files(assets):
        if any(re.search(p, rel) for p in patterns):
            menu.add(rel)
        if re.search(r"^Sounds/(click|melodie-principala)\.", rel):
            start.add(rel)
    return {"Start": start, "Menu": menu}


# --- packs and the site --------------------------------------------------------------------------------------


def make_pack(name, files):
    """(data file name, data bytes, index file name, index bytes, hash) of one pack, files in path order."""
    blob, entries = bytearray(), []
    for rel in sorted(files):
        start = len(blob)
        blob += files[rel]
        entries.append({"path": rel, "start": start, "end": len(blob)})
    digest = sha256(bytes(blob))
    index = {"files": entries, "bytes": len(blob), "hash": digest}
    short = digest[:16]
    index_bytes = json.dumps(index, sort_keys=True, separators=(",", ":"), ensure_ascii=False).encode()
    return "%s.%s.data" % (name, short), bytes(blob), "%s.%s.json" % (name, short), index_bytes, digest


def icon_files(icon_dir):
    """{site path: bytes} of the page icons, from the game's own icon (drawn by artgen at 48..512)."""
    drawn = {}
    if icon_dir and os.path.isdir(icon_dir):
        for d in sorted(os.listdir(icon_dir)):
            m = re.match(r"^(\d+)x\1$", d)
            apps = os.path.join(icon_dir, d, "apps")
            if m and os.path.isdir(apps):
                pngs = sorted(f for f in os.listdir(apps) if f.endswith(".png"))
                if pngs:
                    drawn[int(m.group(1))] = os.path.join(apps, pngs[0])
    if not drawn:
        return {}, "no icon found in %s: the site has no icons" % icon_dir
    big = max(drawn)
    w, h, rgba = png_read(read(drawn[big]))
    out = {}

    def squeeze(data):
        q = subprocess.run(["pngquant", *PNGQUANT_ARGS, "-"], input=data, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL)
        if q.returncode == 0 and q.stdout[:8] == b"\x89PNG\r\n\x1a\n" and len(q.stdout) < len(data):
            return q.stdout
        with tempfile.TemporaryDirectory() as tmp:
            p = os.path.join(tmp, "i.png")
            write(p, data)
            subprocess.run(["optipng", *OPTIPNG_ARGS, p], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return read(p)

    for size, name in ((512, "icons/icon-512.png"), (192, "icons/icon-192.png"), (180, "icons/apple-touch-icon.png")):
        if size in drawn:
            out[name] = squeeze(read(drawn[size]))
        else:
            out[name] = squeeze(png_write(size, size, png_resize(w, h, rgba, size)))
    # the favicon: the vector-drawn 48 and 64 (sharper than shrunk ones) and a 32 from the 64
    ico = []
    src32 = drawn.get(64, drawn[big])
    w32, h32, rgba32 = png_read(read(src32))
    ico.append((32, squeeze(png_write(32, 32, png_resize(w32, h32, rgba32, 32)))))
    for size in (48, 64):
        if size in drawn:
            ico.append((size, squeeze(read(drawn[size]))))
    out["favicon.ico"] = ico_from_pngs(ico)
    out["icons/favicon-32.png"] = ico[0][1]
    return out, "icons from %s (%s)" % (icon_dir, ", ".join(str(s) for s in sorted(drawn)))


def short_hash(data):
    return sha256(data)[:12]


def main():
    ap = argparse.ArgumentParser(description="Assembles the browser build's site (build/web/site).")
    ap.add_argument("--assets", required=True, help="the native asset root (build/release/assets)")
    ap.add_argument("--game", default=None, help="the wasm build folder holding zelvorin.js and zelvorin.wasm")
    ap.add_argument("--out", required=True, help="the site folder to write (replaced)")
    ap.add_argument("--asset-log-from", default=None,
                    help="the native game: runs it headless to learn what the Start and Menu screens open")
    ap.add_argument("--icons", default=None, help="the icon theme folder artgen drew (default: ASSETS/../icons)")
    ap.add_argument("--cache", default=None, help="a folder that keeps converted pictures and sounds between runs")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()

    assets = os.path.abspath(args.assets)
    out = os.path.abspath(args.out)
    if not os.path.isdir(os.path.join(assets, "scenes")):
        die("%s is not an asset root (no scenes/)" % assets)
    for tool in ("pngquant", "optipng", "oggenc"):
        if shutil.which(tool) is None:
            die("%s is missing (Debian packages pngquant, optipng, vorbis-tools)" % tool)
    if os.path.exists(out) and os.listdir(out) and not os.path.exists(os.path.join(out, "packs.json")):
        die("%s exists and is not a site this tool wrote; not replacing it" % out)
    icon_dir = args.icons or os.path.join(os.path.dirname(assets), "icons")
    cache = os.path.abspath(args.cache) if args.cache else None

    parent = os.path.dirname(out)
    os.makedirs(parent, exist_ok=True)
    work = tempfile.mkdtemp(prefix=".pack-", dir=parent)
    try:
        site = {}
        converter = Converter(cache, work)
        files, renamed = build_asset_files(assets, converter, max(1, args.jobs))

        # which files go in which pack, in web paths (a WAV the log names may have become an OGG)
        lists, how = asset_log_lists(args.asset_log_from, assets)
        if lists is None:
            print("pack.py: %s; using the static lists of the Start and Menu screens instead" % how)
            lists = static_lists(assets)
            how = ("static lists (Start: its scene file and the title music; Menu: the scene files, the UI, "
                   "bare girls)")
        else:
            # what a tap on the menu shows next: its dialogs' pictures and the other girls
            lists["Menu"] = lists["Menu"] | scene_named_files(assets) | girl_files(assets)
            how += " plus what the Start and Menu scene files name and the five bare girls"

        def web_names(logged):
            # a path the game tried that the pack lacks (a probe for an optional file) has nothing to ship
            return {renamed.get(p, p) for p in logged} & set(files)

        # `start`: only what the first frame and the splash need, so the game starts as early as it can;
        # `menu`: what the menu opens, fetched while the splash shows; `rest`: all the rest
        start_names = web_names(lists["Start"])
        for rel in files:
            if rel.startswith(("fonts/", "scenes/", "config/", "po/")):
                start_names.add(rel)
        menu_names = web_names(lists["Menu"]) - start_names
        groups = (("start", {k: files[k] for k in files if k in start_names}),
                  ("menu", {k: files[k] for k in files if k in menu_names}),
                  ("rest", {k: files[k] for k in files if k not in start_names and k not in menu_names}))

        packs = {}
        for name, group in groups:
            data_name, blob, index_name, index, digest = make_pack(name, group)
            site[data_name] = blob
            site[index_name] = index
            packs[name] = {"data": data_name, "index": index_name, "bytes": len(blob), "hash": digest,
                           "files": len(group)}

        # the game, when the wasm build has made it
        game = {}
        for fname in ("zelvorin.js", "zelvorin.wasm"):
            src = os.path.join(args.game, fname) if args.game else None
            if src and os.path.exists(src):
                site[fname] = read(src)
                game[fname] = {"url": "%s?v=%s" % (fname, short_hash(site[fname])), "bytes": len(site[fname])}
        if len(game) == 1:
            die("the game folder has only %s" % ", ".join(game))

        icons, icon_note = icon_files(icon_dir)
        # The manifest and the service worker name the icons: a site without them cannot be installed.
        if not icons:
            die(icon_note.replace(": the site has no icons", "") + " (the native build's app_icon target draws it)")
        site.update(icons)

        # the start screen as the loading screen shows it, one picture a language
        launch, launch_note = launch_pictures(args.asset_log_from, assets)
        launch_urls = {}
        for code, jpeg in sorted((launch or {}).items()):
            fname = "launch/start.%s.jpg" % code
            site[fname] = jpeg
            launch_urls[code] = "%s?v=%s" % (fname, short_hash(jpeg))
        if launch is None:
            print("pack.py: %s; the loading screen shows the icon and the title instead" % launch_note)

        # the page shell; index.html names its script and style with their hashes, so caches are safe
        for fname in ("page.js", "page.css", "manifest.webmanifest"):
            site[fname] = read(os.path.join(WEB_DIR, fname))
        # the manifest in each of the game's languages; page.js links the one of the page's language
        manifests = {}
        for code, fields in sorted(json.loads(read(os.path.join(WEB_DIR, "manifest.l10n.json"))).items()):
            if code.startswith("_"):
                continue
            translated = json.loads(site["manifest.webmanifest"])
            translated.update(fields)
            fname = "manifest.%s.webmanifest" % code
            site[fname] = (json.dumps(translated, ensure_ascii=False, indent=2) + "\n").encode()
            manifests[fields["lang"]] = "%s?v=%s" % (fname, short_hash(site[fname]))
        html = read(os.path.join(WEB_DIR, "index.html")).decode()
        for fname in ("page.js", "page.css", "manifest.webmanifest"):
            html = html.replace('"%s"' % fname, '"%s?v=%s"' % (fname, short_hash(site[fname])))
        if PRELOAD_MARK not in html:
            die("web/index.html lacks the %s line pack.py fills in" % PRELOAD_MARK)
        if LAUNCH_MARK not in html:
            die("web/index.html lacks the %s its launch script reads" % LAUNCH_MARK)
        html = html.replace(LAUNCH_MARK, json.dumps(launch_urls, sort_keys=True, separators=(",", ":")))

        # the version every cache is named by: all the files the page may load, by content
        listing = sorted((k, sha256(v)) for k, v in site.items()) + [("index.html", sha256(html.encode()))]
        version = sha256(json.dumps(listing).encode())[:16]
        manifest_url = "manifest.webmanifest?v=%s" % short_hash(site["manifest.webmanifest"])
        packs_json = {
            "version": version,
            "packs": packs,
            "game": {"js": game.get("zelvorin.js", {}).get("url"), "wasm": game.get("zelvorin.wasm", {}).get("url"),
                     "jsBytes": game.get("zelvorin.js", {}).get("bytes", 0),
                     "wasmBytes": game.get("zelvorin.wasm", {}).get("bytes", 0)},
        }
        site["packs.json"] = (json.dumps(packs_json, sort_keys=True, indent=1) + "\n").encode()

        # index.html starts the downloads the first frame waits for while it is still being read (before
        # page.js has even arrived), and carries packs.json itself, which saves a round trip
        head = []
        for url in (game.get("zelvorin.wasm", {}).get("url"), packs["start"]["data"], packs["start"]["index"]):
            if url:
                head.append('<link rel="preload" href="%s" as="fetch" crossorigin fetchpriority="high">' % url)
        if "zelvorin.js" in game:
            head.append('<link rel="preload" href="%s" as="script" fetchpriority="high">' % game["zelvorin.js"]["url"])
        inline = json.dumps(packs_json, sort_keys=True, separators=(",", ":")).replace("</", "<\\/")
        head.append('<script id="zel-packs" type="application/json">%s</script>' % inline)
        head.append('<script id="zel-manifests" type="application/json">%s</script>' %
                    json.dumps(manifests, sort_keys=True, separators=(",", ":")))
        site["index.html"] = html.replace(PRELOAD_MARK, "\n  ".join(head)).encode()

        precache = ["./", "index.html", "page.js?v=" + short_hash(site["page.js"]),
                    "page.css?v=" + short_hash(site["page.css"]), manifest_url, "packs.json", "favicon.ico"]
        precache += sorted(manifests.values())
        precache += sorted(k for k in icons if k.startswith("icons/"))
        # not the launch pictures: the page keeps the one it showed, the worker any other once asked for
        for name in ("start", "menu", "rest"):
            precache += [packs[name]["index"], packs[name]["data"]]
        for fname in ("zelvorin.js", "zelvorin.wasm"):
            if fname in game:
                precache.append(game[fname]["url"])
        sw = read(os.path.join(WEB_DIR, "sw.js")).decode()
        sw = sw.replace('const VERSION = "dev";', 'const VERSION = "%s";' % version)
        sw = sw.replace("const PRECACHE = [];", "const PRECACHE = %s;" % json.dumps(precache))
        if version not in sw:
            die("web/sw.js lacks the VERSION line pack.py fills in")
        site["sw.js"] = sw.encode()

        # precompressed twins for serve.py where gzip pays
        gz = {}
        for k, v in site.items():
            if k.endswith((".png", ".ico", ".jpg")):
                continue
            z = gzip_bytes(v)
            if len(z) <= len(v) * (1 - GZIP_MIN_SAVING):
                gz[k + ".gz"] = z
        # and brotli's, where it beats gzip: a quarter less on the wasm (1.24 MB -> 0.94 MB gzip -> brotli)
        if shutil.which("brotli"):
            for k in sorted(gz):
                b = converter.brotli(site[k[:-3]])
                if b is not None and len(b) < len(gz[k]) * (1 - GZIP_MIN_SAVING):
                    gz[k[:-3] + ".br"] = b
        else:
            print("pack.py: no brotli (Debian package brotli): the site is served with gzip only")
        site.update(gz)

        # write into a fresh folder beside the old site, then swap
        stage = os.path.join(work, "site")
        for k in sorted(site):
            write(os.path.join(stage, k), site[k])
        if os.path.exists(out):
            shutil.rmtree(out)
        os.replace(stage, out)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    # the sizes, raw and as sent (the smaller of the .br and the .gz where serve.py has them)
    def sent(k):
        return min(len(site.get(k + ext, site[k])) for ext in (".br", ".gz", ""))

    def line(label, keys):
        keys = [k for k in keys if k in site]
        raw = sum(len(site[k]) for k in keys)
        wire = sum(sent(k) for k in keys)
        print("  %-8s %10d bytes  %10d sent (brotli/gzip)" % (label, raw, wire))
        return raw, wire

    print("pack.py: wrote %s (version %s)" % (out, version))
    print("  pack lists: %s; start %d files, menu %d, rest %d" %
          (how, packs["start"]["files"], packs["menu"]["files"], packs["rest"]["files"]))
    print("  pictures: %(png_quantised)d quantised, %(png_optipng)d recompressed, %(png_kept)d kept; "
          "sounds: %(ogg)d OGG, %(wav_kept)d WAV; fonts: %(font_subset)d cut, %(font_whole)d whole" % converter.notes)
    if converter.notes["font_whole"]:
        print("pack.py: warning: fonts shipped whole (1.4 MB more before the first frame): install Debian's "
              "python3-fonttools")
    print("  " + icon_note)
    if launch is not None:
        print("  " + launch_note)
    if not game:
        print("  no zelvorin.js / zelvorin.wasm in %s yet: the site has no game" % (args.game or "(no --game)"))
    shell = [k for k in site if not k.endswith((".gz", ".br")) and k not in ("zelvorin.js", "zelvorin.wasm")
             and not k.startswith(("start.", "menu.", "rest."))]
    totals = [line("wasm", ["zelvorin.wasm"]), line("js", ["zelvorin.js"])]
    for name in ("start", "menu", "rest"):
        totals.append(line(name, [packs[name]["data"], packs[name]["index"]]))
    totals.append(line("page", shell))
    raw, wire = sum(t[0] for t in totals), sum(t[1] for t in totals)
    first = totals[0][1] + totals[1][1] + totals[2][1] + sent("index.html") + sent("page.js") + sent("page.css")
    if "launch/start.en.jpg" in site:
        first += sent("launch/start.en.jpg")
    print("  %-8s %10s        %10d sent  (before the first frame: wasm, js, start, index.html, page.js/css, "
          "a launch picture)" % ("first", "", first))
    print("  %-8s %10d bytes  %10d sent  (budget %d)" % ("total", raw, wire, BUDGET_BYTES))
    if wire > BUDGET_BYTES:
        print("pack.py: warning: the site sends %d bytes, over the budget of %d" % (wire, BUDGET_BYTES))


if __name__ == "__main__":
    main()
