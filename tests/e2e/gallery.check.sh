#!/usr/bin/env bash
# After the gallery script: three pictures, each a whole JPEG carrying the cover's recipe, which holds
# the archive's one record value for value (the record deleted and brought back from the gallery once).
set -euo pipefail
. "$(dirname "$0")/checks.sh"
data="$1"; pictures="$2"
archive="$(cat "$data/Saves.json")"
expect_pictures "$pictures" 3
for pic in "${pics[@]}"; do
  if command -v rdjpgcom > /dev/null; then
    recipe="$(rdjpgcom "$pic")"
  else
    # Without the JPEG tools, the comment segment is read by hand.
    recipe="$(jpeg_comment "$pic")"
  fi
  # This cover wears her own colours: format 1 without colours, as pictures were written before them.
  vec="$(printf '%s' "$recipe" | sed -n 's/^{"game":"Zelvorin","format":1,"Vec":\(\[[0-9,]*\]\)}$/\1/p')"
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
