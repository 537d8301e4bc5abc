#!/usr/bin/env bash
# After the road with colours: the archive holds the one cover brought back, with its colours after its
# values; the gallery's picture carries the same values and colours in its format-2 recipe.
set -euo pipefail
. "$(dirname "$0")/checks.sh"
data="$1"; pictures="$2"
want='{"Poze":[{"Vec":[1,3,0,5,0,0,0,0,0,0,0,0,1,0,0,0,1,1,0,0,0],"Col":[5,0,3,0,0,0,0,0,0,0,0]}]}'
expect_archive "$data" "$want"
expect_pictures "$pictures" 1
recipe="$(jpeg_comment "${pics[0]}")"
want='{"game":"Zelvorin","format":2,"Vec":[1,3,0,5,0,0,0,0,0,0,0,0,1,0,0,0,1,1,0,0,0],"Col":[5,0,3,0,0,0,0,0,0,0,0]}'
if [ "$recipe" != "$want" ]; then
  echo "the picture's recipe is '$recipe', expected '$want'" >&2
  exit 1
fi
echo "colours: the archive and the picture's recipe keep her colours"
