#!/usr/bin/env bash
# The catalogue check finds each kind of fault it is there for: a copy of the texts, scenes and code is
# broken one way at a time, and the check must fail naming it (and pass on the copy left whole).
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fresh() {
  rm -rf "$work/root"; mkdir -p "$work/root/tools/web"
  cp -r "$src/po" "$src/assets" "$src/src" "$work/root/"
  cp "$src/tools/web/pack.py" "$work/root/tools/web/"
}
expect_fault() {  # NAME MESSAGE-PART
  if out=$(python3 "$src/tools/i18n/catalogue.py" --root "$work/root"); then
    echo "selftest: $1 passed the check"; exit 1
  fi
  grep -qF -- "$2" <<<"$out" || { echo "selftest: $1 failed without saying '$2':"; echo "$out"; exit 1; }
  echo "selftest: $1 found"
}
fresh
python3 "$src/tools/i18n/catalogue.py" --root "$work/root" >/dev/null
python3 - "$work/root/po/de.po" <<'PY'
import sys; p = sys.argv[1]; s = open(p).read()
open(p, "w").write(s.replace('msgstr "Einstellungen"', 'msgstr ""'))
PY
expect_fault "an untranslated text" "'Settings' is not translated"
fresh
python3 - "$work/root/po/fr.po" <<'PY'
import sys; p = sys.argv[1]; s = open(p).read()
open(p, "w").write(s.replace('"{count} sur {total}"', '"{compte} sur {total}"'))
PY
expect_fault "a changed placeholder" "has the placeholders"
fresh
python3 - "$work/root/po/ro.po" <<'PY'
import sys; p = sys.argv[1]; s = open(p).read()
i = s.index('msgid "Music"'); j = s.index("\n\n", i)
open(p, "w").write(s[:i] + s[j + 2:])
PY
expect_fault "a missing entry" "no entry for 'Music'"
fresh
printf '\n#: toast\nmsgid "Nobody shows this"\nmsgstr ""\n' >> "$work/root/po/zelvorin.pot"
for l in ro fr es de pt_BR; do printf '\n#: toast\nmsgid "Nobody shows this"\nmsgstr "x"\n' >> "$work/root/po/$l.po"; done
expect_fault "an unused key" "'Nobody shows this' is used nowhere"
fresh
sed -i 's/"text": "Choose your star!"/"text": "Pick your star!"/' "$work/root/assets/scenes/Menu.json"
expect_fault "a scene text outside the catalogue" "the text 'Pick your star!' is not in the catalogue"
fresh
sed -i 's/Tr(kEmptyShelfText)/Tr("Nothing here")/' "$work/root/src/game/magazine/LoadReviste.cpp"
expect_fault "a code text outside the catalogue" "the text 'Nothing here' is shown but not in the catalogue"
fresh
sed -i 's/msgstr "Sim"/msgstr "Sim ✓"/' "$work/root/po/pt_BR.po"
expect_fault "a letter the fonts lack" "U+2713"
