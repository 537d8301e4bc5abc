#!/usr/bin/env bash
# After the road played with keys: the archive holds exactly the stored cover.
set -euo pipefail
. "$(dirname "$0")/checks.sh"
data="$1"
want='{"Poze":[{"Vec":[1,3,4,5,0,0,0,0,0,0,0,0,3,0,0,0,3,2,1,4,2]}]}'
expect_archive "$data" "$want"
