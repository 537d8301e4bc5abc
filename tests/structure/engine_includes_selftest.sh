#!/usr/bin/env bash
# The include check itself: quiet on a sound tree, and on each kind of upward include it fails and names
# the file and line.
set -u
check=$(dirname "$0")/engine_includes.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

tree() {  # a small source tree: the engine object, one element, a game header
    rm -rf "$tmp/src"
    mkdir -p "$tmp/src/engine/ui" "$tmp/src/game/shell" "$tmp/src/app"
    printf '#pragma once\n' > "$tmp/src/engine/Engine.h"
    printf '#include "engine/Engine.h"\n' > "$tmp/src/engine/Engine.cpp"
    printf '#pragma once\n' > "$tmp/src/engine/ui/Image.h"
    printf '// an element\n#include "engine/ui/Image.h"\n' > "$tmp/src/engine/ui/Image.cpp"
    printf '#pragma once\n' > "$tmp/src/game/shell/Sound.h"
    printf '#pragma once\n' > "$tmp/src/app/Driver.h"
}

expect() {  # expect NAME WANT_RC WANT_TEXT
    out=$(bash "$check" "$tmp/src" 2>&1)
    rc=$?
    if [[ $rc != "$2" ]] || ! grep -qF -- "$3" <<< "$out"; then
        echo "FAIL $1: rc $rc (want $2), output:"
        echo "$out"
        fail=1
    fi
}

tree
expect "a sound tree passes" 0 "engine includes point down"

tree
printf '#include <vector>\n\n  #  include "engine/Engine.h"\n' >> "$tmp/src/engine/ui/Image.cpp"
expect "an element including the engine" 1 'engine/ui/Image.cpp:5:   #  include "engine/Engine.h"'

tree
printf '#include "../Engine.h"\n' >> "$tmp/src/engine/ui/Image.h"
expect "a relative include of the engine" 1 'engine/ui/Image.h:2: #include "../Engine.h"'

tree
printf '#include "game/shell/Sound.h"\n' >> "$tmp/src/engine/ui/Image.cpp"
expect "an engine file including the game" 1 'engine/ui/Image.cpp:3: #include "game/shell/Sound.h"'

tree
printf '#include <app/Driver.h>\n' >> "$tmp/src/engine/Engine.cpp"
expect "the engine object including the driver" 1 'engine/Engine.cpp:2: #include <app/Driver.h>'

exit $fail
