#!/usr/bin/env python3
"""The catalogue check: the game's texts (po/zelvorin.pot, the English keys) against each language's PO file
(po/<code>.po) and against the code and scenes that show them.

    tools/i18n/catalogue.py [--root DIR]

Fails (exit 1, one line per fault) when
  - a language lacks a key, has one the template does not, leaves a text untranslated or fuzzy (the game
    would show English there), or changes its placeholders ({count}, {title}, ...);
  - a text with a count has not as many forms as the language's Plural-Forms header says;
  - a key is used nowhere (no scene text, no string in the code), except those noted "pending:" (words still
    painted into the art pack, translated ahead of being drawn at run time), and a pending one that is used;
  - a text a scene shows, or one the code passes to Tr/TrN/SetText/SetMessage/ShowToast, is not a key;
  - a character of any text is not among those the browser build's fonts keep (tools/web/pack.py).
"""
import argparse
import json
import os
import re
import sys

LANGUAGES = ["ro", "fr", "es", "de", "pt_BR"]
PLACEHOLDER = re.compile(r"\{[a-z_]+\}")
# The scene fields that hold texts the player reads.
SCENE_TEXT_FIELDS = {"text", "StoredMessage", "FailedMessage", "MadeRoomMessage", "FullMessage", "Before", "After"}
# Calls whose first string is a catalogue text.
# (A string followed by more, as in SetText("V:" + version), is no text of its own.)
CODE_TEXT_CALL = re.compile(r'\b(?:Tr|TrN|SetText|ShowToast)\(\s*"((?:[^"\\]|\\.)*)"\s*[,)]|'
                            r'SetMessage\(\s*\{\s*"((?:[^"\\]|\\.)*)"\s*,')
C_STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def unescape_c(s):
    out, i = [], 0
    while i < len(s):
        c = s[i]
        if c != "\\" or i + 1 == len(s):
            out.append(c)
            i += 1
            continue
        e = s[i + 1]
        if e == "u":
            out.append(chr(int(s[i + 2:i + 6], 16)))
            i += 6
        else:
            out.append({"n": "\n", "t": "\t"}.get(e, e))
            i += 2
    return "".join(out)


def unquote_po(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    return unescape_c(body)


def parse_po(path):
    """[{id, plural, strs, fuzzy, notes, refs}] and the header's fields."""
    entries, cur, into = [], None, None

    def finish():
        nonlocal cur
        if cur is not None and "id" in cur:
            entries.append(cur)
        cur = None

    for n, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.strip()
        if not line:
            continue
        if line.startswith("#"):
            if cur is not None and cur.get("strs"):
                finish()
            if cur is None:
                cur = {"strs": [], "fuzzy": False, "notes": [], "refs": [], "plural": ""}
            if line.startswith("#,"):
                cur["fuzzy"] |= "fuzzy" in [f.strip() for f in line[2:].split(",")]
            elif line.startswith("#."):
                cur["notes"].append(line[2:].strip())
            elif line.startswith("#:"):
                cur["refs"] += line[2:].split()
            continue
        if line.startswith('"'):
            if into is None:
                sys.exit("%s:%d: a string continues no keyword" % (path, n))
            into[0][into[1]] += unquote_po(line)
            continue
        key = line.split(None, 1)[0]
        value = unquote_po(line)
        if key == "msgid":
            if cur is not None and "id" in cur:
                finish()
            if cur is None:
                cur = {"strs": [], "fuzzy": False, "notes": [], "refs": [], "plural": ""}
            cur["id"] = value
            into = (cur, "id")
        elif key == "msgid_plural":
            cur["plural"] = value
            into = (cur, "plural")
        elif key == "msgstr" or key.startswith("msgstr["):
            cur["strs"].append(value)
            into = (cur["strs"], len(cur["strs"]) - 1)
        else:
            sys.exit("%s:%d: unknown keyword %r" % (path, n, key))
    finish()
    header = {}
    if entries and entries[0]["id"] == "":
        for field in entries[0]["strs"][0].split("\n"):
            if ":" in field:
                k, v = field.split(":", 1)
                header[k.strip()] = v.strip()
        entries = entries[1:]
    return entries, header


def font_ranges(root):
    text = open(os.path.join(root, "tools/web/pack.py"), encoding="utf-8").read()
    m = re.search(r"FONT_UNICODES = \(((?:\s*\"[^\"]*\")+)\)", text)
    unicodes = "".join(re.findall(r'"([^"]*)"', m.group(1)))
    ranges = []
    for part in unicodes.split(","):
        part = part.strip().replace("U+", "")
        lo, _, hi = part.partition("-")
        ranges.append((int(lo, 16), int(hi or lo, 16)))
    return ranges


def pattern_of(key):
    """A key's placeholders as wildcards: "{count} of {total}" matches "0 of 3"."""
    parts = PLACEHOLDER.split(key)
    return re.compile("^" + ".+?".join(re.escape(p) for p in parts) + "$")


def scene_texts(root):
    out = []
    for folder, _, files in os.walk(os.path.join(root, "assets/scenes")):
        for f in sorted(files):
            if not f.endswith(".json"):
                continue
            path = os.path.join(folder, f)

            def walk(x):
                if isinstance(x, dict):
                    for k, v in x.items():
                        if k in SCENE_TEXT_FIELDS and isinstance(v, str):
                            out.append((os.path.relpath(path, root), v))
                        walk(v)
                elif isinstance(x, list):
                    for v in x:
                        walk(v)

            walk(json.load(open(path, encoding="utf-8")))
    return out


def code_files(root):
    for folder, _, files in os.walk(os.path.join(root, "src")):
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                yield os.path.join(folder, f)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
    args = ap.parse_args()
    root = os.path.normpath(args.root)
    faults = []
    template, _ = parse_po(os.path.join(root, "po/zelvorin.pot"))
    keys = {e["id"]: e for e in template}
    if len(keys) != len(template):
        faults.append("po/zelvorin.pot: a key is written twice")
    pending = {k for k, e in keys.items() if any(n.startswith("pending:") for n in e["notes"])}

    # Each language against the template.
    ranges = font_ranges(root)
    letters = set()
    for k, e in keys.items():
        letters.update(k + e["plural"])
    for lang in LANGUAGES:
        path = "po/%s.po" % lang
        entries, header = parse_po(os.path.join(root, path))
        m = re.search(r"nplurals=(\d+)", header.get("Plural-Forms", ""))
        if header.get("Language") != lang or not m:
            faults.append("%s: the header names language %r and plural forms %r" %
                          (path, header.get("Language"), header.get("Plural-Forms")))
            continue
        nplurals = int(m.group(1))
        seen = set()
        for e in entries:
            k = e["id"]
            seen.add(k)
            if k not in keys:
                faults.append("%s: %r is not a text of the game (po/zelvorin.pot)" % (path, k))
                continue
            if e["plural"] != keys[k]["plural"]:
                faults.append("%s: %r has the plural %r, not %r" % (path, k, e["plural"], keys[k]["plural"]))
            want = nplurals if keys[k]["plural"] else 1
            if len(e["strs"]) != want:
                faults.append("%s: %r has %d forms, not %d" % (path, k, len(e["strs"]), want))
            if e["fuzzy"] or any(not s for s in e["strs"]):
                faults.append("%s: %r is not translated (English is shown)" % (path, k))
            marks = sorted(set(PLACEHOLDER.findall(k + " " + e["plural"])))
            for s in e["strs"]:
                letters.update(s)
                if s and sorted(set(PLACEHOLDER.findall(s))) != marks:
                    faults.append("%s: %r has the placeholders %s, not %s" %
                                  (path, s, sorted(set(PLACEHOLDER.findall(s))), marks))
        for k in keys:
            if k not in seen:
                faults.append("%s: no entry for %r (English is shown)" % (path, k))
    for ch in sorted(letters):
        if ch != "\n" and not any(lo <= ord(ch) <= hi for lo, hi in ranges):
            faults.append("U+%04X %r is shown but tools/web/pack.py's FONT_UNICODES cuts it from the fonts" %
                          (ord(ch), ch))

    # The keys against the scenes and the code.
    # shown: what a scene or a call shows; literals: every string of the code (a key kept in a constant).
    shown, literals = set(), set()
    patterns = {k: pattern_of(k) for k in keys}
    for path, text in scene_texts(root):
        if not re.search(r"[^\W\d_]", text):
            continue
        hits = [k for k, p in patterns.items() if k == text or p.match(text)]
        if not hits:
            faults.append("%s: the text %r is not in the catalogue" % (path, text))
        shown.update(hits)
    for path in code_files(root):
        src = open(path, encoding="utf-8").read()
        rel = os.path.relpath(path, root)
        for m in C_STRING.finditer(src):
            literals.add(unescape_c(m.group(1)))
        for m in CODE_TEXT_CALL.finditer(src):
            text = unescape_c(m.group(1) if m.group(1) is not None else m.group(2))
            shown.add(text)
            if re.search(r"[^\W\d_]", text) and text not in keys:
                faults.append("%s: the text %r is shown but not in the catalogue" % (rel, text))
    used = shown | literals
    for k, e in keys.items():
        plural_used = e["plural"] in used if e["plural"] else True
        if k in pending:
            if k in shown:
                faults.append("po/zelvorin.pot: %r is drawn at run time now: drop its \"pending:\" note" % k)
        elif k not in used or not plural_used:
            faults.append("po/zelvorin.pot: %r is used nowhere (no scene text, no string in src/)" % k)

    for f in faults:
        print("catalogue: " + f)
    if faults:
        return 1
    print("catalogue: %d texts (%d pending) in %d languages: every key translated, used and with its "
          "placeholders" % (len(keys), len(pending), len(LANGUAGES) + 1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
