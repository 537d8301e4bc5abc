#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks its files and dependencies.
#   deb.sh BUILD_DIR OUT   (leaves OUT/zelvorin_*.deb)
set -euo pipefail
build="$1"; out="$2"
rm -rf "$out"; mkdir -p "$out"
"${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
debs=("$out"/zelvorin_*.deb)
[ -f "${debs[0]}" ] || { cat "$out/cpack.log" >&2; echo "FAIL: no zelvorin_*.deb made" >&2; exit 1; }
deb="${debs[0]}"
fail() { echo "FAIL: $deb: $*" >&2; exit 1; }

dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//' > "$out/files.txt"  # names may hold blanks
for f in ./usr/bin/zelvorin ./usr/share/zelvorin/scenes/index.json ./usr/share/zelvorin/config/settings.json \
    ./usr/share/zelvorin/screenshots/06-cover.png ./usr/share/applications/com.zelvorin.dressup.desktop \
    ./usr/share/metainfo/com.zelvorin.dressup.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/com.zelvorin.dressup.png \
    ./usr/share/icons/hicolor/512x512/apps/com.zelvorin.dressup.png ./usr/share/doc/zelvorin/LICENSE; do
  grep -qxF "$f" "$out/files.txt" || fail "it does not hold $f"
done
# Only the game's own files: nothing of the build tree, the tests or the benchmarks.
if grep -vE '^\./usr/(bin/zelvorin|share/(zelvorin|applications|metainfo|icons|doc)(/|$))|^\./(usr/?|usr/bin/|usr/share/)?$' \
    "$out/files.txt" > "$out/stray.txt"; then
  fail "it holds files outside the game's folders: $(head -5 "$out/stray.txt" | tr '\n' ' ')"
fi

[ "$(dpkg-deb -f "$deb" Package)" = zelvorin ] || fail "the package is not named zelvorin"
depends="$(dpkg-deb -f "$deb" Depends)"
# one package name a line, versions and alternatives' bars dropped
sed -E 's/ *\([^)]*\)//g; s/ *[,|] */\n/g' <<< "$depends" > "$out/depends.txt"
for d in fonts-dejavu-core libsdl2-2.0-0 libpng16-16 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libc6 libstdc++6; do
  grep -qxF "$d" "$out/depends.txt" || fail "Depends lacks $d: $depends"
done
if grep -qE -- '-dev$' "$out/depends.txt"; then fail "Depends names a development package: $depends"; fi
echo "$deb: $(wc -l < "$out/files.txt") entries; Depends: $depends"
