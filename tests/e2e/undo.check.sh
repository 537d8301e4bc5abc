#!/usr/bin/env bash
# After the shelf's deletes were taken back: the archive is the one stored before them, written in the
# archive's own compact form.
set -euo pipefail
data="$1"; shots="$3"
python3 - "$data/Saves.json" "$shots/stored.json" "$shots/restored.json" <<'PY'
import json, sys
text = open(sys.argv[1]).read()
stored = json.load(open(sys.argv[2]))["statics"]["SerilizeElements"]["archive"]
restored = json.load(open(sys.argv[3]))["statics"]["SerilizeElements"]["archive"]
if stored is None or len(stored["Poze"]) != 2:
    sys.exit("expected two stored covers, got %r" % (stored,))
if restored != stored:
    sys.exit("the archive after the undos %r differs from the one stored %r" % (restored, stored))
# The archive's own order: each cover's values, then its colours when it has any.
def compact(v):
    return json.dumps(v, separators=(",", ":"))
expected = '{"Poze":[' + ",".join(
    '{"Vec":' + compact(r["Vec"]) + (',"Col":' + compact(r["Col"]) if "Col" in r else "") + "}"
    for r in stored["Poze"]) + "]}"
if text != expected:
    sys.exit("Saves.json is %r, not the stored archive's compact text" % text)
PY
echo "undo: the archive is back as stored"
