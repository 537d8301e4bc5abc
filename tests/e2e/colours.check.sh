#!/usr/bin/env bash
# After the road with colours: the archive holds the one cover brought back, with its colours after its
# values; the gallery's picture carries the same values and colours in its format-2 recipe.
set -euo pipefail
data="$1"; pictures="$2"
want='{"Poze":[{"Vec":[1,3,0,5,0,0,0,0,0,0,0,0,1,0,0,0,1,1,0,0,0],"Col":[5,0,3,0,0,0,0,0,0,0,0]}]}'
got="$(cat "$data/Saves.json")"
if [ "$got" != "$want" ]; then
  echo "Saves.json is '$got', expected '$want'" >&2
  exit 1
fi
shopt -s nullglob
pics=("$pictures"/Zelvorin/Zelvorin-*.jpg)
if [ "${#pics[@]}" -ne 1 ]; then
  echo "expected one picture in $pictures/Zelvorin, found ${#pics[@]}" >&2
  exit 1
fi
recipe="$(python3 - "${pics[0]}" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
i = 2
while i + 4 <= len(d) and d[i] == 0xFF and d[i + 1] not in (0xDA, 0xD9):
    n = struct.unpack(">H", d[i + 2:i + 4])[0]
    if d[i + 1] == 0xFE:
        print(d[i + 4:i + 2 + n].decode())
    i += 2 + n
PY
)"
want='{"game":"Zelvorin","format":2,"Vec":[1,3,0,5,0,0,0,0,0,0,0,0,1,0,0,0,1,1,0,0,0],"Col":[5,0,3,0,0,0,0,0,0,0,0]}'
if [ "$recipe" != "$want" ]; then
  echo "the picture's recipe is '$recipe', expected '$want'" >&2
  exit 1
fi
echo "colours: the archive and the picture's recipe keep her colours"
