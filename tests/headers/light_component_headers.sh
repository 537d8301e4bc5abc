#!/bin/bash
# Every component header (a header under src/engine, src/game or src/app that puts ZEL_COMPONENT on a class) must
# build without the JSON library: the preprocessor's list of what it includes names no nlohmann file.
# Usage: light_component_headers.sh SOURCE_DIR COMPILER
set -u
src="$1/src"
cxx="$2"
status=0
count=0
while IFS= read -r header; do
    count=$((count + 1))
    if ! deps=$("$cxx" -std=c++20 -I "$src" -x c++ -M "$header" 2>&1); then
        echo "cannot preprocess ${header#"$src"/}:"
        echo "$deps"
        status=1
    elif heavy=$(tr ' ' '\n' <<<"$deps" | grep nlohmann); then
        echo "${header#"$src"/} reaches the JSON library:"
        echo "$heavy" | head -3
        status=1
    fi
done < <(grep -rl --include='*.h' 'ZEL_COMPONENT(' "$src/engine" "$src/game" "$src/app" | sort)
if [ "$count" -lt 40 ]; then
    echo "only $count component headers found under $src"
    status=1
fi
[ $status = 0 ] && echo "$count component headers, none reaches the JSON library"
exit $status
