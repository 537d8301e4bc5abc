#!/usr/bin/env bash
# Each engine layer is refused a layer above it, by the build itself:
#   layers.sh includes BUILD_DIR CXX   an include of a header above is not found with the layer's own
#                                      include view (build/layers/NAME.includes), while its own header is
#   layers.sh links SOURCE_DIR WORK    in a throwaway copy of the tree, every layer gets a call into one
#                                      above it; linked as shared libraries that may leave nothing undefined
#                                      (ZEL_LAYER_CHECK), each of those layers fails to link, naming the call
# Prints a line per layer; fails when a layer took what it should have been refused.
set -u
mode=${1:?usage: layers.sh includes BUILD_DIR CXX | links SOURCE_DIR WORK}
fail=0

# layer | a header of its own | a header of a layer it must not see
include_table=(
    "zel_core|engine/core/Result.h|engine/storage/Storage.h"
    "zel_png|pngio/Png.h|engine/resources/Resources.h"
    "zel_storage|engine/storage/Storage.h|engine/scene/Node.h"
    "zel_tasks|engine/tasks/Coroutine.h|engine/scene/World.h"
    "zel_audio|engine/audio/Audio.h|engine/ui/Button.h"
    "zel_resources|engine/resources/Resources.h|engine/scene/Node.h"
    "zel_render|engine/render/Gui.h|engine/platform/Services.h"
    "zel_platform|engine/platform/Services.h|engine/scene/Node.h"
    "zel_scene|engine/scene/World.h|engine/ui/Button.h"
    "zel_ui|engine/ui/Button.h|engine/backends/sdl/Canvas.h"
    "zel_backend_null|engine/render/Renderer.h|engine/Engine.h"
    "zel_backend_fake|engine/backends/fake/FakeServices.h|engine/Engine.h"
    "zel_backend_sdl|engine/backends/sdl/Canvas.h|engine/Engine.h"
    "zel_backend_desktop|engine/backends/desktop/DesktopServices.h|engine/Engine.h"
)

# layer | one of its files that gets the call | the file above that defines what it calls
link_table=(
    "zel_core|engine/core/Log.cpp|engine/storage/Storage.cpp"
    "zel_png|pngio/Png.cpp|engine/resources/Resources.cpp"
    "zel_storage|engine/storage/Storage.cpp|engine/scene/World.cpp"
    "zel_resources|engine/resources/Resources.cpp|engine/scene/World.cpp"
    "zel_render|engine/render/Gui.cpp|engine/platform/App.cpp"
    "zel_platform|engine/platform/App.cpp|engine/scene/World.cpp"
    "zel_scene|engine/scene/World.cpp|engine/ui/Button.cpp"
    "zel_ui|engine/ui/Button.cpp|engine/backends/sdl/DisplayList.cpp"
    "zel_backend_null|engine/backends/null/NullRenderer.cpp|engine/Engine.cpp"
    "zel_backend_fake|engine/backends/fake/Fake.cpp|engine/Engine.cpp"
    "zel_backend_sdl|engine/backends/sdl/DisplayList.cpp|engine/Engine.cpp"
    "zel_backend_desktop|engine/backends/desktop/Desktop.cpp|engine/Engine.cpp"
)

case "$mode" in
includes)
    build=${2:?build dir}
    cxx=${3:?compiler}
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    # One probe pair per layer, side by side; the verdicts are printed in the table's order.
    check_layer() {  # check_layer LAYER OWN ABOVE -> prints the verdict, fails when it is not ok
        local layer=$1 own=$2 above=$3 list="$build/layers/$1.includes" dir out flags=()
        if [[ ! -f $list ]]; then
            echo "FAIL $layer: no include list $list"
            return 1
        fi
        while IFS= read -r dir; do [[ -n $dir ]] && flags+=("-I$dir"); done < "$list"
        printf '#include "%s"\n' "$own" > "$tmp/$layer-own.cpp"
        printf '#include "%s"\n' "$above" > "$tmp/$layer-above.cpp"
        if ! out=$("$cxx" -std=c++20 -fsyntax-only "${flags[@]}" "$tmp/$layer-own.cpp" 2>&1); then
            echo "FAIL $layer: its own $own does not compile with its view:"
            echo "$out" | head -5
            return 1
        elif out=$("$cxx" -std=c++20 -fsyntax-only "${flags[@]}" "$tmp/$layer-above.cpp" 2>&1); then
            echo "FAIL $layer: reached $above, a layer above it"
            return 1
        elif ! grep -qF "$above" <<< "$out" || ! grep -qi "no such file" <<< "$out"; then
            echo "FAIL $layer: $above refused, but not as a missing file:"
            echo "$out" | head -5
            return 1
        fi
        echo "ok   $layer: $above is not found"
    }
    pids=()
    for row in "${include_table[@]}"; do
        IFS='|' read -r layer own above <<< "$row"
        check_layer "$layer" "$own" "$above" > "$tmp/$layer.verdict" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || fail=1; done
    for row in "${include_table[@]}"; do cat "$tmp/${row%%|*}.verdict"; done
    ;;
links)
    src=${2:?source dir}
    work=${3:?work dir}
    rm -rf "$work"
    mkdir -p "$work/tree"
    # The tree as it stands (uncommitted changes too), without builds and installed node packages.
    tar -C "$src" --exclude=./build --exclude=./.git --exclude=node_modules -cf - . | tar -C "$work/tree" -xf -
    # What each layer will call is there, in the layer above, from the start: a whole-program link would
    # find it, so only the layering can refuse it.
    for row in "${link_table[@]}"; do
        IFS='|' read -r layer file above <<< "$row"
        printf '\nextern "C" void zel_layer_probe_%s() {}\n' "$layer" >> "$work/tree/src/$above"
    done
    targets=()
    for row in "${link_table[@]}"; do targets+=(--target "${row%%|*}"); done
    cmake -S "$work/tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DZEL_LAYER_CHECK=ON \
        -DBUILD_TESTING=OFF > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
    if ! cmake --build "$work/build" "${targets[@]}" -j "$(nproc)" > "$work/build.log" 2>&1; then
        echo "FAIL the layers do not link as they stand:"
        tail -40 "$work/build.log"
        exit 1
    fi
    # Then one layer at a time calls it, and that layer's link must fail.
    for row in "${link_table[@]}"; do
        IFS='|' read -r layer file above <<< "$row"
        probe="zel_layer_probe_${layer}"
        cp "$work/tree/src/$file" "$work/kept"
        printf '\nextern "C" void %s();\nextern "C" void %s_caller() { %s(); }\n' "$probe" "$probe" "$probe" \
            >> "$work/tree/src/$file"
        if cmake --build "$work/build" --target "$layer" -j "$(nproc)" > "$work/$layer.log" 2>&1; then
            echo "FAIL $layer: linked with a call into ${above%/*}"
            fail=1
        elif grep -q "undefined reference to .${probe}'" "$work/$layer.log"; then
            echo "ok   $layer: a call into ${above%/*} is refused by the linker"
        else
            echo "FAIL $layer: did not build, but not for the call:"
            tail -20 "$work/$layer.log"
            fail=1
        fi
        cp "$work/kept" "$work/tree/src/$file"
    done
    ;;
*)
    echo "usage: layers.sh includes BUILD_DIR CXX | links SOURCE_DIR WORK" >&2
    exit 2
    ;;
esac
exit $fail
