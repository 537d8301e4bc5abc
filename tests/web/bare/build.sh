#!/bin/sh
# Builds the bare SDL page into OUT (default build/web/bare): bare.js, bare.wasm and index.html, linked with
# the SDL2 of build/web/deps/prefix by full path (emcc's own ports are download-only here).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
prefix=${ZEL_WEB_PREFIX:-$root/build/web/deps/prefix}
out=${1:-$root/build/web/bare}
if [ ! -f "$prefix/lib/libSDL2.a" ]; then
    echo "bare page: no $prefix/lib/libSDL2.a (run tools/web/deps.sh build/web/deps first)" >&2
    exit 1
fi
mkdir -p "$out"
# emcc's JavaScript optimiser needs Debian's acorn.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcc "$here/bare.c" -O2 -I"$prefix/include/SDL2" -I"$prefix/include" "$prefix/lib/libSDL2.a" \
    -sALLOW_MEMORY_GROWTH=1 \
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['\$autoResumeAudioContext','\$dynCall']" \
    -o "$out/bare.js"
cp "$here/index.html" "$out/index.html"
echo "bare page built in $out"
