#!/usr/bin/env bash
# Runs one driver script headless in a fresh home, data and pictures folder.
# A script NAME.zs may have NAME.check.sh beside it, run afterwards with the folders as arguments.
set -euo pipefail
game="$1"; script="$2"; out="$3"
rm -rf "$out"; mkdir -p "$out/home" "$out/data" "$out/pictures" "$out/shots"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# English whatever the machine's language; a script about the system's language sets it in NAME.env.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LC_MESSAGES
env_file="${script%.zs}.env"
if [ -f "$env_file" ]; then set -a; . "$env_file"; set +a; fi
extra=()
args_file="${script%.zs}.args"
if [ -f "$args_file" ]; then read -r -a extra < "$args_file"; fi
# Scripts not about the advert consent have it answered in advance.
case " ${extra[*]:-} " in *" --ads-consent "*) ;; *) extra+=(--ads-consent personalised) ;; esac
cd "$out/shots"
"$game" --headless --seed 7 --data-dir "$out/data" --pictures-dir "$out/pictures" --script "$script" "${extra[@]}"
check="${script%.zs}.check.sh"
# A check may run the game again (a restart on the same folders).
export ZEL_GAME="$game"
if [ -f "$check" ]; then bash "$check" "$out/data" "$out/pictures" "$out/shots"; fi
