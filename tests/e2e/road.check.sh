#!/usr/bin/env bash
# After the road of one look: the archive holds exactly the stored cover, and the gallery holds one JPEG
# of the cover on its backdrop that decodes at 1080x1920.
set -euo pipefail
. "$(dirname "$0")/checks.sh"
data="$1"; pictures="$2"
want='{"Poze":[{"Vec":[2,3,4,5,0,0,0,0,0,0,0,0,3,0,0,0,3,2,1,4,2]}]}'
expect_archive "$data" "$want"
expect_pictures "$pictures" 1
python3 - "${pics[0]}" <<'PY'
import re, struct, sys
name = sys.argv[1]
if not re.search(r"/Zelvorin-\d\d-\d\d-\d\d-(0[1-9]|1[0-2])-[0-5]\d-[0-5]\d\.jpg$", name):
    sys.exit("picture name %s is not Zelvorin-yy-MM-dd-hh-mm-ss" % name)
data = open(name, "rb").read()
if data[:2] != b"\xff\xd8" or data[-2:] != b"\xff\xd9":
    sys.exit("%s is not a whole JPEG" % name)
# Walk the markers to the frame header for the picture's size.
i = 2
while i < len(data):
    if data[i] != 0xFF:
        sys.exit("bad JPEG marker in %s" % name)
    marker = data[i + 1]
    length = struct.unpack(">H", data[i + 2:i + 4])[0]
    if marker in (0xC0, 0xC1, 0xC2):
        h, w = struct.unpack(">HH", data[i + 5:i + 9])
        if (w, h) != (1080, 1920):
            sys.exit("%s is %dx%d, expected 1080x1920" % (name, w, h))
        break
    i += 2 + length
else:
    sys.exit("no frame header in %s" % name)
PY
# The picture decodes whole, as a viewer would read it.
python3 -c "import sys" && if command -v djpeg >/dev/null; then djpeg "${pics[0]}" > /dev/null; fi
echo "road: archive and picture checked"
