#!/usr/bin/env bash
# The system's language is read, never stored: the preferences hold the text size chosen and no language.
set -euo pipefail
python3 - "$1/prefs.json" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
if "Language" in prefs:
    sys.exit("prefs.json stores a language the player never chose: %r" % prefs)
if prefs.get("TextSize") != 125:
    sys.exit("prefs.json lacks the text size chosen: %r" % prefs)
PY
echo "system language: read from the system, not stored"
