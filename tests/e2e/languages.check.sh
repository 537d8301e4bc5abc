#!/usr/bin/env bash
# After German was chosen: it is stored in the preferences, and the game started again shows the menu,
# the shelf's caption and the settings row in German at once.
set -euo pipefail
data="$1"; pictures="$2"; shots="$3"
python3 - "$data/prefs.json" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
if prefs.get("Language") != "de":
    sys.exit("prefs.json holds Language %r, not \"de\"" % (prefs.get("Language"),))
PY
again="$shots/again.zs"
cat > "$again" <<'ZS'
wait 3
expect Canvas/Title Text.text "Wähle deinen Star!"
expect Canvas/Shelf/Open/Caption Text.text "Meine Cover"
tap Canvas/MenuShell/SettingsButton
expect Canvas/MenuShell/Settings/Panel/Language/Label Text.text "Sprache: Deutsch"
frames 2
screenshot languages-de-8-restarted.png
ZS
cd "$shots"
"$ZEL_GAME" --headless --seed 7 --data-dir "$data" --pictures-dir "$pictures" --ads-consent personalised --script "$again"
echo "languages: German kept after a restart"
