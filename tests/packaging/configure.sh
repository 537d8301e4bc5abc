#!/usr/bin/env bash
# scripts/configure on a small project of its own: a build folder that was made with Unix Makefiles is
# configured again for the preset's Ninja (where a plain `cmake --preset` stops with an error), and one
# already on Ninja keeps its cache.
#   configure.sh SOURCE_DIR OUT
set -euo pipefail
src="$1"; out="$2"
rm -rf "$out"; mkdir -p "$out/scripts"
cp "$src/scripts/configure" "$out/scripts/"
cat > "$out/CMakePresets.json" <<'JSON'
{"version": 6,
 "configurePresets": [
   {"name": "base", "hidden": true, "generator": "Ninja"},
   {"name": "plain", "inherits": "base", "binaryDir": "${sourceDir}/build/${presetName}"}]}
JSON
printf 'cmake_minimum_required(VERSION 3.25)\nproject(probe NONE)\nset(KEPT "" CACHE STRING "")\n' > "$out/CMakeLists.txt"
cd "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
gen() { sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' build/plain/CMakeCache.txt; }

cmake -S . -B build/plain -G "Unix Makefiles" > /dev/null
if cmake --preset plain > /dev/null 2>&1; then fail "cmake --preset took a Makefiles folder for Ninja (the probe is wrong)"; fi
scripts/configure plain > log.txt || { cat log.txt >&2; fail "scripts/configure stopped on a Makefiles folder"; }
[ "$(gen)" = Ninja ] || fail "the folder is still on $(gen)"
grep -q "made for Unix Makefiles" log.txt || fail "it did not say why it configured again"

cmake -S . -B build/plain -DKEPT=yes > /dev/null
scripts/configure plain > log.txt
grep -q '^KEPT:STRING=yes' build/plain/CMakeCache.txt || fail "a Ninja folder lost its cache"
[ ! -s log.txt ] || fail "a Ninja folder was configured again: $(cat log.txt)"
echo "scripts/configure: Makefiles folder moved to Ninja, Ninja folder kept"
