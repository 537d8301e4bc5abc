#!/usr/bin/env bash
# Runs the game in a real window under Xvfb and types keys into it with xdotool, each batch after the
# script's "ready-N" screenshot: the keyboard reaches the game through the window system as a player's
# would. Exits 77 (skipped) when xvfb-run or xdotool is missing (scripts/setup installs them).
# Usage: keys_run.sh GAME OUT [NAME]: NAME.zs with the batches of NAME.keys (one line per "ready-N"), or
# keys.zs with its own table below.
set -euo pipefail
game="$(realpath "$1")"; out="$(realpath -m "$2")"; name="${3:-keys}"
here="$(cd "$(dirname "$0")" && pwd)"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool: skipped"; exit 77; }
rm -rf "$out"; mkdir -p "$out/home" "$out/data" "$out/pictures" "$out/shots"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
# The X11 and D-Bus libraries under a real window keep allocations to the end of the process; under
# AddressSanitizer their leaks are not the game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cat > "$out/keys.sh" <<KEYS
set -euo pipefail
"$game" --seed 7 --size 540x960 --ads-consent ask --data-dir "$out/data" --pictures-dir "$out/pictures" \
  --script "$here/$name.zs" > "$out/game.log" 2>&1 &
pid=\$!
ready() {
  for _ in \$(seq 1 300); do
    [ -f "$out/shots/ready-\$1.png" ] && return 0
    kill -0 \$pid 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
window="\$(timeout 30 xdotool search --sync --name Zelvorin | head -n 1)"
xdotool windowfocus --sync "\$window" || true
# "pause" waits a second (a button that was just pressed takes a moment before it takes the next press).
keys() { for k in "\$@"; do if [ "\$k" = pause ]; then sleep 1; else xdotool key --delay 120 "\$k"; sleep 0.15; fi; done; }
KEYS
if [ "$name" = keys ]; then
  cat >> "$out/keys.sh" <<KEYS
ready 1 && keys Tab Tab Tab Return
ready 2 && keys Tab Tab Tab Return Tab Tab Tab Tab Tab Tab Return pause Return
ready 3 && keys shift+Tab Up Up Left Left
ready 4 && xdotool mousemove --window "\$window" 200 300 && xdotool mousemove --window "\$window" 220 320
KEYS
else
  n=0
  while IFS= read -r line; do
    case "$line" in "#"*|"") continue ;; esac
    n=$((n + 1))
    echo "ready $n && keys $line" >> "$out/keys.sh"
  done < "$here/$name.keys"
fi
echo 'wait $pid' >> "$out/keys.sh"
cd "$out/shots"
if ! xvfb-run -a -s "-screen 0 720x1280x24" bash "$out/keys.sh"; then
  cat "$out/game.log" >&2
  exit 1
fi
echo "window run: keys reached the game; screenshots in $out/shots"
