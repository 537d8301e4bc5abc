#!/usr/bin/env bash
# The engine's includes point down: inside src/engine only Engine.cpp includes engine/Engine.h, and nothing
# there includes a game/ or app/ header. Prints each offending file and line; fails when there is one.
# Usage: engine_includes.sh SRC_DIR (the folder holding engine/, game/ and app/).
set -u
src=${1:?usage: engine_includes.sh SRC_DIR}
src=$(cd "$src" && pwd) || exit 2
[ -d "$src/engine" ] || { echo "no engine folder under $src" >&2; exit 2; }

bad=0
while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    dir=$(dirname "$file")
    n=0
    while IFS= read -r line || [ -n "$line" ]; do
        n=$((n + 1))
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"\<]([^\"\>]+)[\"\>] ]] || continue
        inc=${BASH_REMATCH[1]}
        # Where the include lands: from the source root (engine/..., game/...) or next to the file.
        target=$inc
        if [[ ! -e $src/$inc && -e $dir/$inc ]]; then
            target=$(realpath -m --relative-to="$src" "$dir/$inc")
        fi
        why=
        if [[ $target == engine/Engine.h && $rel != engine/Engine.cpp ]]; then
            why="only engine/Engine.cpp may include engine/Engine.h; pass what is needed down (EngineContext)"
        elif [[ $target == game/* || $target == app/* ]]; then
            why="the engine includes no game or driver header"
        fi
        if [[ -n $why ]]; then
            echo "$rel:$n: $line"
            echo "    $why"
            bad=1
        fi
    done < "$file"
done < <(find "$src/engine" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) -print0 | sort -z)

if [[ $bad == 0 ]]; then echo "engine includes point down"; fi
exit $bad
