# Shared by the NAME.check.sh scripts (sourced): what a road left in the data and picture folders.

# expect_archive DATA WANT: Saves.json in DATA is exactly WANT.
expect_archive() {
  local got
  got="$(cat "$1/Saves.json")"
  if [ "$got" != "$2" ]; then
    echo "Saves.json is '$got', expected '$2'" >&2
    exit 1
  fi
}

# expect_pictures PICTURES N: the gallery holds N of the game's JPEGs, listed in the array `pics`.
expect_pictures() {
  shopt -s nullglob
  pics=("$1"/Zelvorin/Zelvorin-*.jpg)
  if [ "${#pics[@]}" -ne "$2" ]; then
    echo "expected $2 picture(s) in $1/Zelvorin, found ${#pics[@]}" >&2
    exit 1
  fi
}

# jpeg_comment FILE: the JPEG's comment segment (the recipe), read by hand.
jpeg_comment() {
  python3 - "$1" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
i = 2
while i + 4 <= len(d) and d[i] == 0xFF and d[i + 1] not in (0xDA, 0xD9):
    n = struct.unpack(">H", d[i + 2:i + 4])[0]
    if d[i + 1] == 0xFE:
        print(d[i + 4:i + 2 + n].decode())
    i += 2 + n
PY
}
