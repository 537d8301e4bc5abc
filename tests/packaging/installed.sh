#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed game from another working folder with no
# asset root given: it must find share/zelvorin from its own folder, also after the prefix is moved.
#   installed.sh BUILD_DIR OUT
set -euo pipefail
build="$1"; out="$2"
rm -rf "$out"; mkdir -p "$out/elsewhere" "$out/home"
"${CMAKE:-cmake}" --install "$build" --prefix "$out/prefix" > "$out/install.log"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset ZELVORIN_ASSET_ROOT

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/zelvorin share/zelvorin/scenes/index.json share/zelvorin/config/settings.json \
    share/zelvorin/screenshots/03-dressup.png share/applications/com.zelvorin.dressup.desktop \
    share/metainfo/com.zelvorin.dressup.metainfo.xml share/doc/zelvorin/LICENSE; do
  [ -f "$out/prefix/$f" ] || fail "$f was not installed"
done
for n in 48 64 128 256 512; do
  [ -f "$out/prefix/share/icons/hicolor/${n}x${n}/apps/com.zelvorin.dressup.png" ] || fail "no ${n}x${n} icon"
done
ls "$out/prefix/share/zelvorin/Sprites" > /dev/null || fail "the pictures were not installed"
# Every screenshot the metainfo names is one the tour took and the install holds.
shots="$(grep -o 'https://[^<]*' "$out/prefix/share/metainfo/com.zelvorin.dressup.metainfo.xml" | grep /screenshots/)"
[ -n "$shots" ] || fail "the metainfo names no screenshots"
for url in $shots; do
  case "$url" in https://zelvorin.example/*) ;; *) fail "screenshot $url is not under the game's own host";; esac
  [ -f "$out/prefix/share/zelvorin/screenshots/${url##*/}" ] || fail "screenshot ${url##*/} was not installed"
done

run() {  # run PREFIX: the installed game, 48 frames, from a folder of its own
  (cd "$out/elsewhere" && "$1/bin/zelvorin" --headless --frames 48 2> "$out/stderr.txt") \
    || { cat "$out/stderr.txt" >&2; fail "the game installed in $1 did not run"; }
  grep -qF "asset root $1/share/zelvorin" "$out/stderr.txt" \
    || { cat "$out/stderr.txt" >&2; fail "the game installed in $1 did not take its assets from $1/share/zelvorin"; }
}
run "$out/prefix"
mv "$out/prefix" "$out/moved"
run "$out/moved"
echo "installed game ran from $out/moved"
