#!/usr/bin/env bash
# The idle CPU of the still dress-up screen in a 1080x1920 window, of two builds side by side in one run
# (each its own process on the same X display, started together): CPU milliseconds per second of each
# thread and in all, after the screen has settled (its first blink decoded), and the ratio.
#   bench/idle_window.sh BASELINE_GAME GAME [SECONDS]
# Run under an X server that does not reset, e.g. `Xvfb :77 -screen 0 1200x2000x24 -noreset &` and
# DISPLAY=:77. The sound is the dummy driver (the music still plays through it).
set -euo pipefail
base="${1:?usage: idle_window.sh BASELINE_GAME GAME [SECONDS]}"
game="${2:?usage: idle_window.sh BASELINE_GAME GAME [SECONDS]}"
seconds="${3:-10}"
settle="${SETTLE:-12}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

snap() { for t in /proc/"$1"/task/*; do echo "$(tr ' ' _ < "$t/comm") $(cut -d' ' -f1 "$t/schedstat")"; done | sort; }

start() {
  mkdir -p "$work/$2"
  SDL_AUDIODRIVER=dummy "$1" --scene Dressup --size 1080x1920 --data-dir "$work/$2/data" \
    --pictures-dir "$work/$2/pictures" > "$work/$2/log" 2>&1 &
  echo $!
}

a=$(start "$base" base)
b=$(start "$game" game)
sleep "$settle"
snap "$a" > "$work/a0"; snap "$b" > "$work/b0"
sleep "$seconds"
snap "$a" > "$work/a1"; snap "$b" > "$work/b1"
kill "$a" "$b"
wait "$a" "$b" 2> /dev/null || true

# Per thread and in all, CPU milliseconds per second of the measured stretch.
report() {
  join "$2" "$3" | awk -v s="$seconds" -v who="$1" \
    '{ d = ($3 - $2) / 1e6 / s; t += d; printf "%-9s %-12s %6.2f ms/s\n", who, $1, d }
     END { printf "%-9s %-12s %6.2f ms/s\n", who, "all", t }'
}
report baseline "$work/a0" "$work/a1" | tee "$work/ra"
report game "$work/b0" "$work/b1" | tee "$work/rb"
ta=$(awk '$2 == "all" { print $3 }' "$work/ra")
tb=$(awk '$2 == "all" { print $3 }' "$work/rb")
awk -v a="$ta" -v b="$tb" 'BEGIN { printf "x_baseline %.2f (target: at most 0.4)\n", b / a }'
