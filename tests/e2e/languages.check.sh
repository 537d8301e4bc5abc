#!/usr/bin/env bash
# After German was chosen: it is stored in the preferences, and the game started again shows the start
# screen, the menu, the shelf's caption and the settings row in German at once; the stored cover on the
# shelf and its gallery picture carry the subtitle's and title's words in German.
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
frames 5
expect Canvas/Logo/Tagline Text.text "style & strahle"
screenshot languages-de-0-start.png
wait 3
expect Canvas/Title Text.text "Wähle deinen Star!"
expect Canvas/Shelf/Open/Caption Text.text "Meine Cover"
tap Canvas/Shelf/Open
expect Canvas/Shelf/Panel/Cover/Subtitle/Headline Text.text "10 Looks für sonnige Tage"
expect Canvas/Shelf/Panel/Cover/Title/Issue Text.text "FRÜHLINGSAUSGABE"
frames 2
screenshot languages-de-9-shelf.png
tap Canvas/Shelf/Panel/Save
wait 2
tap Canvas/Shelf/Panel/Close
wait 1
tap Canvas/MenuShell/SettingsButton
expect Canvas/MenuShell/Settings/Panel/Language/Label Text.text "Sprache: Deutsch"
frames 2
screenshot languages-de-8-restarted.png
ZS
cd "$shots"
"$ZEL_GAME" --headless --seed 7 --data-dir "$data" --pictures-dir "$pictures" --ads-consent personalised --script "$again"
pictures_saved=$(find "$pictures" -name '*.jpg' | wc -l)
[ "$pictures_saved" -ge 1 ] || { echo "languages: the shelf saved no gallery picture" >&2; exit 1; }
find "$pictures" -name '*.jpg' -exec cp {} "$shots/languages-de-10-gallery.jpg" \; -quit
echo "languages: German kept after a restart"
