#!/usr/bin/env bash
# Hostile files met by the real game, headless: each case must end in a clear refusal (exit 2, naming the
# file, node and key) or a normal run, never a signal and never a hang (every run has a time limit).
#   run.sh GAME ASSET_ROOT OUT
set -uo pipefail
game="$1"; assets="$2"; out="$3"; here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out"; mkdir -p "$out"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the game with a time limit; sets $status and $log.
run() {
  local name="$1"; shift
  log="$out/$name.log"
  timeout -k 5 60 "$game" --headless --seed 7 --pictures-dir "$out/pictures" --ads-consent personalised "$@" > "$log" 2>&1
  status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then fail "$name: the game hung (killed after 60 s)"; fi
  if [ "$status" -gt 128 ]; then fail "$name: the game died of signal $((status - 128))"; fi
}

# An asset root of our own: the build's pictures, sounds and settings, a copy of its scenes.
root="$out/assets"
mkdir -p "$root"
for d in Sprites Sounds config; do ln -s "$assets/$d" "$root/$d"; done
cp -r "$assets/scenes" "$root/scenes"

# 1. A number no double holds, in the first scene and in a prefab it includes.
printf '%s' '{"nodes":[{"name":"A","position":[1e400,0]}]}' > "$root/scenes/Huge.json"
printf '%s' '{"nodes":[{"name":"Canvas","children":[{"include":"prefabs/Huge.json"}]}]}' > "$root/scenes/HugeInPrefab.json"
printf '%s' '{"name":"B","position":[0,1e400]}' > "$root/scenes/prefabs/Huge.json"
for scene in Huge HugeInPrefab; do
  mkdir -p "$out/data-$scene"
  run "$scene" --asset-root "$root" --scene "$scene" --frames 3 --data-dir "$out/data-$scene"
  [ "$status" -eq 2 ] || fail "$scene: exit $status, expected 2"
  for want in "$scene.json" "1e400"; do
    grep -q "$want" "$log" || fail "$scene: the refusal does not name '$want'"
  done
done
grep -q "node 'A': key 'position'" "$out/Huge.log" || fail "Huge: the refusal does not name node A and key position"
grep -q "prefabs/Huge.json" "$out/HugeInPrefab.log" || fail "HugeInPrefab: the refusal does not name the prefab"

# 2. Preferences nested 100 000 levels deep: kept aside, defaults used, both sliders then write.
data="$out/data-deep"; mkdir -p "$data"
python3 -c 'import sys; sys.stdout.write("{\"MusicVolume\":0.5,\"x\":" + "[" * 100000 + "]" * 100000 + "}")' > "$data/prefs.json"
cp "$data/prefs.json" "$out/deep-original.json"
run deep --scene Menu --data-dir "$data" --script "$here/sliders.zs"
[ "$status" -eq 0 ] || fail "deep: exit $status, expected a normal run"
cmp -s "$data/prefs.json.bad" "$out/deep-original.json" || fail "deep: the damaged preferences were not kept aside whole"
python3 -c 'import json, sys; p = json.load(open(sys.argv[1])); assert p == {"MusicVolume": 0.25, "SoundVolume": 0.75}, p' \
  "$data/prefs.json" || fail "deep: the preferences written are not the two volumes"

# 3. A FIFO in place of the archive and of the preferences: not waited on.
data="$out/data-fifo"; mkdir -p "$data"
mkfifo "$data/Saves.json" "$data/prefs.json"
run fifo --scene Menu --data-dir "$data" --frames 60
[ "$status" -eq 0 ] || fail "fifo: exit $status, expected a normal run"
[ -p "$data/prefs.json.bad" ] || fail "fifo: the preferences FIFO was not moved aside as a damaged file"
[ -p "$data/Saves.json" ] || fail "fifo: the archive FIFO was not left alone by the menu"

if [ "$failures" -ne 0 ]; then
  echo "$failures hostile-file case(s) failed; logs in $out" >&2
  exit 1
fi
echo "all hostile-file cases held"
