#!/usr/bin/env bash
# After the gallery script: three pictures, each a whole JPEG carrying the cover's recipe, which holds
# the archive's one record value for value (the record deleted and brought back from the gallery once).
set -euo pipefail
data="$1"; pictures="$2"
archive="$(cat "$data/Saves.json")"
shopt -s nullglob
pics=("$pictures"/Zelvorin/Zelvorin-*.jpg)
if [ "${#pics[@]}" -ne 3 ]; then
  echo "expected three pictures in $pictures/Zelvorin, found ${#pics[@]}" >&2
  exit 1
fi
for pic in "${pics[@]}"; do
  if command -v rdjpgcom > /dev/null; then
    recipe="$(rdjpgcom "$pic")"
  else
    # Without the JPEG tools, the comment segment is read by hand.
    recipe="$(python3 - "$pic" <<'PY'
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
  fi
  # Format 2: the values, then the colours (this cover wears its own: all 0, and the archive has none).
  vec="$(printf '%s' "$recipe" | sed -n 's/^{"game":"Zelvorin","format":2,"Vec":\(\[[0-9,]*\]\),"Col":\[0,0,0,0,0,0,0,0,0,0,0\]}$/\1/p')"
  if [ -z "$vec" ]; then
    echo "$pic carries no recipe line: '$recipe'" >&2
    exit 1
  fi
  if [ "$archive" != "{\"Poze\":[{\"Vec\":$vec}]}" ]; then
    echo "$pic's recipe $vec is not the archive's record: $archive" >&2
    exit 1
  fi
  if command -v djpeg > /dev/null; then djpeg "$pic" > /dev/null; fi
done
echo "gallery: three pictures carry the archive's record"
