#!/usr/bin/env bash
# After the road played with keys: the archive holds exactly the stored cover.
set -euo pipefail
data="$1"
want='{"Poze":[{"Vec":[1,3,4,5,0,0,0,0,0,0,0,0,3,0,0,0,3,2,1,4,2]}]}'
got="$(cat "$data/Saves.json")"
if [ "$got" != "$want" ]; then
  echo "Saves.json is '$got', expected '$want'" >&2
  exit 1
fi
