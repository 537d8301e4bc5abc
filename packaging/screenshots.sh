#!/usr/bin/env bash
# Runs the tour of the screens headless and keeps its screenshots in OUT.
#   screenshots.sh GAME TOUR.zs ASSET_ROOT OUT
set -euo pipefail
game="$1"; tour="$2"; assets="$3"; out="$4"
work="$out.work"
rm -rf "$out" "$work"
mkdir -p "$out" "$work/home" "$work/data" "$work/pictures"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$out"
"$game" --headless --seed 1 --asset-root "$assets" --data-dir "$work/data" --pictures-dir "$work/pictures" --ads-consent personalised \
  --script "$tour" > /dev/null 2> "$work/log" || { cat "$work/log" >&2; exit 1; }
rm -rf "$work"
