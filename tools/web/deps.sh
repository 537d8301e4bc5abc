#!/usr/bin/env bash
# Builds the C and C++ libraries of the browser build for WebAssembly with Debian's emscripten, from
# Debian 12's own source packages, into <dir>/prefix (include/, lib/*.a, lib/cmake/, lib/pkgconfig/).
#
#   tools/web/deps.sh build/web/deps [--check]
#
# The versions come from tools/web/deps.versions. Sources, build trees and logs stay under <dir>; a stamp
# per library records its source version and a hash of how it was built, so a rerun with nothing changed
# only prints "<name> <version>: up to date" per library, and a changed version (or build recipe) rebuilds
# that library and every library built on it.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
readonly HERE
readonly VERSIONS_FILE="$HERE/deps.versions"
readonly EMULATOR="$HERE/node-emulator.sh"

Die() {
  echo "deps.sh: error: $*" >&2
  exit 1
}

CHECK=0
if [[ $# -eq 2 && "$2" == --check ]]; then
  CHECK=1
elif [[ $# -ne 1 || "$1" == -* ]]; then
  echo "usage: $0 <dir> [--check]   (for example: $0 build/web/deps)" >&2
  exit 2
fi
mkdir -p "$1"
DIR="$(cd "$1" && pwd)"
readonly DIR
readonly PREFIX="$DIR/prefix"
readonly SRC="$DIR/src"
readonly DL="$DIR/src/download"
readonly BUILD="$DIR/build"
readonly LOGS="$DIR/logs"
readonly STAMPS="$PREFIX/share/zelvorin-deps"
readonly APT_DIR="$DIR/apt"
JOBS="$(nproc)"
readonly JOBS

# Every Debian package this script runs something from, with the command that shows it is there.
CheckTools() {
  local missing=() pair pkg cmd
  for pair in emscripten:emcc emscripten:emcmake emscripten:emconfigure emscripten:emmake \
              emscripten:emar nodejs:node node-acorn:/usr/share/nodejs/acorn python3:python3 \
              dpkg-dev:dpkg-source apt:apt-get cmake:cmake ninja-build:ninja make:make \
              pkgconf:pkg-config xz-utils:xz bzip2:bzip2 gzip:gzip tar:tar patch:patch \
              coreutils:sha256sum debian-archive-keyring:/usr/share/keyrings/debian-archive-keyring.gpg; do
    pkg="${pair%%:*}"
    cmd="${pair#*:}"
    if [[ "$cmd" == /* ]]; then
      [[ -e "$cmd" ]] && continue
    else
      command -v "$cmd" >/dev/null 2>&1 && continue
    fi
    [[ " ${missing[*]-} " == *" $pkg "* ]] || missing+=("$pkg")
  done
  if ((${#missing[@]})); then
    Die "missing Debian packages: ${missing[*]} (install them with: apt-get install ${missing[*]})"
  fi
}
CheckTools

# emcc's JavaScript optimiser loads acorn from Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# ---------------------------------------------------------------------------------------------------
# The versions table
declare -A PKG VER DEPS
ORDER=()
while read -r name pkg ver deps; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  PKG[$name]="$pkg"
  VER[$name]="$ver"
  DEPS[$name]="${deps/#-/}"
  ORDER+=("$name")
done <"$VERSIONS_FILE"

# The upstream part of a Debian version, for messages: 1:1.2.13.dfsg-1 -> 1.2.13
Upstream() {
  local v="${1#*:}"
  v="${v%-*}"
  v="${v%%[+~]*}"
  v="${v%.dfsg}"
  echo "$v"
}

# ---------------------------------------------------------------------------------------------------
# Build recipes. Each prints nothing and runs in its build tree with the unpacked source in $S; their
# text is part of the stamp, so editing a recipe rebuilds that library.

# Flags every CMake-built library shares.
CMakeConfigure() {
  emcmake cmake -S "$S" -B "$B" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_INSTALL_LIBDIR:PATH=lib \
    -DCMAKE_INSTALL_INCLUDEDIR:PATH=include \
    -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$EMULATOR" \
    -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_TESTING=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    "$@"
}

CMakeBuildInstall() {
  cmake --build "$B" --parallel "$JOBS"
  cmake --install "$B"
}

Build_zlib() {
  # zlib's CMake file gives the shared and static library one output name, which a static-only
  # platform turns into two rules for one file; its own configure script builds libz.a cleanly.
  cp -a "$S/." "$B/"
  cd "$B"
  CFLAGS="-O3" emconfigure ./configure --static --prefix="$PREFIX" --libdir="$PREFIX/lib" \
    --includedir="$PREFIX/include"
  emmake make -j"$JOBS" libz.a
  emmake make install
}

Build_libpng() {
  CMakeConfigure -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF \
    -DZLIB_ROOT="$PREFIX" -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a"
  CMakeBuildInstall
  # pkg_check_modules' imported target links only Libs, not Libs.private: a static libpng has to name
  # zlib there, or every program linking PkgConfig::LIBPNG misses inflate/deflate.
  local pc
  for pc in "$PREFIX/lib/pkgconfig/libpng16.pc" "$PREFIX/lib/pkgconfig/libpng.pc"; do
    [[ -L "$pc" || ! -f "$pc" ]] && continue
    sed -i -e 's/^Requires.private: *zlib/Requires: zlib/' "$pc"
  done
}

Build_libjpeg_turbo() {
  CMakeConfigure -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DREQUIRE_SIMD=OFF \
    -DWITH_TURBOJPEG=ON -DWITH_JAVA=OFF -DWITH_12BIT=OFF \
    -DCMAKE_INSTALL_DOCDIR:PATH="$PREFIX/unused/doc" -DCMAKE_INSTALL_MANDIR:PATH="$PREFIX/unused/man" \
    -DCMAKE_INSTALL_BINDIR:PATH="$PREFIX/unused/bin"
  CMakeBuildInstall
  # Its command-line tools (cjpeg, tjbench, ...) as .js files and their manuals are of no use here.
  rm -rf "$PREFIX/unused"
}

Build_freetype() {
  CMakeConfigure -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # Without a system zlib FreeType compiles its own copy into the gzip module, whose inflate symbols
  # then clash with libz.a in the game's link. Our fonts are plain TTF files, so the gzip module goes.
  local option="$B/include/freetype/config/ftoption.h"
  grep -q '^#define FT_CONFIG_OPTION_USE_ZLIB' "$option"
  sed -i 's|^#define FT_CONFIG_OPTION_USE_ZLIB|/* #undef FT_CONFIG_OPTION_USE_ZLIB */|' "$option"
  CMakeBuildInstall
}

Build_sdl2() {
  # The browser gives no threads without SharedArrayBuffer (and its cross-origin isolation): SDL runs
  # its audio callback and timers from the browser's event loop instead.
  CMakeConfigure -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_ATOMIC=OFF -DSDL_LOADSO=OFF -DSDL_CCACHE=OFF \
    -DSDL_WERROR=OFF
  CMakeBuildInstall
}

# A static-only install names its targets <name>-static; the game links the plain name, as the
# native build does, so the package config gets the same alias SDL2's own config makes for SDL2::SDL2.
AddPlainTargetAlias() {
  local config="$1" target="$2"
  cat >>"$config" <<EOF

# Added by Zelvorin's tools/web/deps.sh: this build is static only, so the plain target name
# stands for the static library (as SDL2Config.cmake does for SDL2::SDL2).
if(TARGET ${target}-static AND NOT TARGET ${target})
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${target}-static")
endif()
EOF
}

Build_sdl2_mixer() {
  # WAV (built in) and OGG Vorbis through the bundled stb_vorbis decoder; nothing else.
  CMakeConfigure -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
  CMakeBuildInstall
  AddPlainTargetAlias "$PREFIX/lib/cmake/SDL2_mixer/SDL2_mixerConfig.cmake" SDL2_mixer::SDL2_mixer
}

Build_sdl2_ttf() {
  CMakeConfigure -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" \
    -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a"
  CMakeBuildInstall
  AddPlainTargetAlias "$PREFIX/lib/cmake/SDL2_ttf/SDL2_ttfConfig.cmake" SDL2_ttf::SDL2_ttf
}

Build_nlohmann_json() {
  CMakeConfigure -DJSON_BuildTests=OFF -DJSON_Install=ON -DJSON_MultipleHeaders=ON
  CMakeBuildInstall
}

Build_cli11() {
  CMakeConfigure -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF \
    -DCLI11_SINGLE_FILE=OFF -DCLI11_INSTALL=ON
  CMakeBuildInstall
}

Build_fmt() {
  # Built static and installed with its header-only target as well (fmt::fmt, fmt::fmt-header-only).
  CMakeConfigure -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON -DFMT_FUZZ=OFF
  CMakeBuildInstall
}

Build_spdlog() {
  # Debian's spdlog carries no copy of fmt; it uses the fmt built above (spdlog::spdlog links fmt::fmt,
  # spdlog::spdlog_header_only is there too).
  CMakeConfigure -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_SHARED=OFF -DSPDLOG_BUILD_EXAMPLE=OFF \
    -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_BUILD_BENCH=OFF -DSPDLOG_INSTALL=ON
  CMakeBuildInstall
}

# ---------------------------------------------------------------------------------------------------
# Stamps

declare -A KEY
# A library's key: its source version, its recipe, the shared recipe parts, the toolchain, and the keys
# of the libraries it is built on (so a new zlib rebuilds libpng too).
ComputeKey() {
  local name="$1" fn="Build_${1//-/_}" dep deps_keys=""
  for dep in ${DEPS[$name]//,/ }; do
    [[ -n "${KEY[$dep]-}" ]] || Die "deps.versions: $name is built on $dep, which must come before it"
    deps_keys+="$dep=${KEY[$dep]};"
  done
  KEY[$name]="$({
    echo "${PKG[$name]} ${VER[$name]}"
    declare -f "$fn" CMakeConfigure CMakeBuildInstall AddPlainTargetAlias
    cat "$EMULATOR"
    echo "$EMCC_VERSION"
    echo "$deps_keys"
  } | sha256sum | cut -c1-16)"
}

StampFile() { echo "$STAMPS/$1.stamp"; }

IsUpToDate() {
  local stamp
  stamp="$(StampFile "$1")"
  [[ -f "$stamp" ]] && grep -qx "key=${KEY[$1]}" "$stamp"
}

WriteStamp() {
  mkdir -p "$STAMPS"
  printf 'name=%s\npackage=%s\nversion=%s\nkey=%s\nbuilt=%s\n' "$1" "${PKG[$1]}" "${VER[$1]}" \
    "${KEY[$1]}" "$(date -u +%FT%TZ)" >"$(StampFile "$1")"
}

# ---------------------------------------------------------------------------------------------------
# Sources: Debian source packages through a private apt configuration under <dir>, so the system's
# sources (binary packages only) stay untouched.

APT_UPDATED=0
AptOptions() {
  printf '%s\n' \
    -o "Dir::Etc::SourceList=$APT_DIR/sources.list" \
    -o "Dir::Etc::SourceParts=$APT_DIR/sources.list.d" \
    -o "Dir::State::Lists=$APT_DIR/lists" \
    -o "Dir::Cache=$APT_DIR/cache" \
    -o "APT::Sandbox::User=root"
}

AptUpdate() {
  ((APT_UPDATED)) && return 0
  mkdir -p "$APT_DIR/sources.list.d" "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
  # The same archives the system takes its binary packages from (bookworm, -updates, -security), as
  # source archives: its deb822 stanzas and one-line entries, with the type turned into deb-src.
  local f
  : >"$APT_DIR/sources.list"
  rm -f "$APT_DIR"/sources.list.d/*
  : >"$APT_DIR/sources.list.d/system-src.sources"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] || continue
    sed -n -E 's/^deb[[:space:]]+(.*bookworm.*)$/deb-src \1/p' "$f" >>"$APT_DIR/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Suites:[^\n]*bookworm/ && /(^|\n)Types:[^\n]*deb/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" \
      >>"$APT_DIR/sources.list.d/system-src.sources"
  done
  if [[ ! -s "$APT_DIR/sources.list" && ! -s "$APT_DIR/sources.list.d/system-src.sources" ]]; then
    Die "found no bookworm entry in /etc/apt/sources.list{,.d} to take the source archives from"
  fi
  local -a opts
  mapfile -t opts < <(AptOptions)
  apt-get "${opts[@]}" update >>"$LOGS/apt.log" 2>&1 ||
    Die "apt-get update of the deb-src lists failed; see $LOGS/apt.log"
  APT_UPDATED=1
}

# Unpacks the pinned source of a library into $SRC/<package>_<version> and sets S to that directory.
FetchSource() {
  local name="$1" pkg="${PKG[$1]}" ver="${VER[$1]}" log="$LOGS/$1.log"
  local nover="${ver#*:}" dest="$SRC/${pkg}_${ver#*:}"
  S="$dest"
  [[ -f "$dest/.unpacked" ]] && return 0
  local dsc="$DL/${pkg}_${nover}.dsc"
  mkdir -p "$DL"
  if [[ ! -f "$dsc" ]]; then
    AptUpdate
    local -a opts
    mapfile -t opts < <(AptOptions)
    (cd "$DL" && apt-get "${opts[@]}" source --download-only "$pkg=$ver") >>"$log" 2>&1 || {
      echo "deps.sh: error: $name: apt-get source $pkg=$ver failed; see $log" >&2
      tail -n 15 "$log" >&2
      exit 1
    }
  fi
  rm -rf "$dest"
  # dpkg-source checks the files against the .dsc (whose checksums apt took from the signed index)
  # and applies Debian's patches, security fixes included.
  dpkg-source --no-copy -x "$dsc" "$dest" >>"$log" 2>&1 || {
    echo "deps.sh: error: $name: dpkg-source -x $dsc failed; see $log" >&2
    tail -n 15 "$log" >&2
    exit 1
  }
  touch "$dest/.unpacked"
  # Older unpacked versions of the same package are no use any more.
  local old
  for old in "$SRC/${pkg}_"*; do
    if [[ "$old" != "$dest" && -d "$old" ]]; then rm -rf "$old"; fi
  done
}

# ---------------------------------------------------------------------------------------------------
# --check: a tiny emcmake project in <dir>-check that finds every package the way the game does, links
# an SDL2 + mixer + ttf + turbojpeg + png program into a .js, and runs a zlib/png/jpeg/freetype test
# under node.
RunCheck() {
  local check="${DIR}-check" log="$LOGS/check.log"
  rm -rf "$check"
  mkdir -p "$check/src"
  cat >"$check/src/CMakeLists.txt" <<'DEPS_CHECK_EOF'
cmake_minimum_required(VERSION 3.25)
project(DepsCheck LANGUAGES C CXX)
set(CMAKE_CXX_STANDARD 20)

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
foreach(v SDL2_DIR SDL2_mixer_DIR SDL2_ttf_DIR nlohmann_json_DIR CLI11_DIR spdlog_DIR fmt_DIR
          TURBOJPEG_LINK_LIBRARIES LIBPNG_LINK_LIBRARIES)
  message(STATUS "deps-check: ${v} = ${${v}}")
endforeach()
foreach(t SDL2::SDL2 SDL2::SDL2-static SDL2::SDL2main SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf
          spdlog::spdlog spdlog::spdlog_header_only fmt::fmt fmt::fmt-header-only CLI11::CLI11
          nlohmann_json::nlohmann_json)
  if(NOT TARGET ${t})
    message(FATAL_ERROR "deps-check: missing target ${t}")
  endif()
endforeach()

# The SDL side: links and is checked for size, not run (it wants a browser).
add_executable(sdl_hello sdl_hello.cpp)
target_link_libraries(sdl_hello PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf
  PkgConfig::TURBOJPEG PkgConfig::LIBPNG nlohmann_json::nlohmann_json spdlog::spdlog CLI11::CLI11)
# SDL's audio code calls these JS helpers from EM_ASM, which emcc cannot see. A '$' on a command
# line goes through CMake, ninja and the shell, so the list goes in a file (emcc's @file form).
file(WRITE ${CMAKE_BINARY_DIR}/sdl-library-funcs.json [=[["$autoResumeAudioContext","$dynCall"]]=])
target_link_options(sdl_hello PRIVATE "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-library-funcs.json"
  -sALLOW_MEMORY_GROWTH=1)

# The non-SDL side runs under node: zlib, libpng, libjpeg-turbo, freetype, json, fmt, spdlog.
add_executable(codec_test codec_test.cpp)
target_link_libraries(codec_test PRIVATE PkgConfig::TURBOJPEG PkgConfig::LIBPNG Freetype::Freetype
  nlohmann_json::nlohmann_json spdlog::spdlog)
target_link_options(codec_test PRIVATE -sALLOW_MEMORY_GROWTH=1)
DEPS_CHECK_EOF
  cat >"$check/src/sdl_hello.cpp" <<'DEPS_CHECK_EOF'
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <turbojpeg.h>
#include <png.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <emscripten.h>

int main(int argc, char** argv) {
  CLI::App app{"deps check"};
  (void)argc; (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
    spdlog::error("SDL_Init: {}", SDL_GetError());
    return 1;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024);
  TTF_Init();
  SDL_Window* window = SDL_CreateWindow("check", 0, 0, 320, 200, 0);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 40, 120));
  SDL_UpdateWindowSurface(window);
  tjhandle jpeg = tjInitCompress();
  tjDestroy(jpeg);
  spdlog::info("{} {}", png_get_libpng_ver(nullptr), nlohmann::json{{"ok", true}}.dump());
  return 0;
}
DEPS_CHECK_EOF
  cat >"$check/src/codec_test.cpp" <<'DEPS_CHECK_EOF'
// Round-trips a picture through libpng (and so zlib) and libjpeg-turbo, under node.
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

static int Fail(const char* what) {
  std::printf("FAIL %s\n", what);
  return 1;
}

int main() {
  const int w = 64, h = 48;
  std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4));
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>((i * 7) & 0xff);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr)) return Fail("png size");
  std::vector<unsigned char> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) return Fail("png write");
  png_image back{};
  back.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&back, png.data(), size)) return Fail("png read");
  back.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> decoded(PNG_IMAGE_SIZE(back));
  if (!png_image_finish_read(&back, nullptr, decoded.data(), 0, nullptr)) return Fail("png finish");
  if (decoded != rgba) return Fail("png round trip");
  std::printf("ok png %zu bytes (libpng %s, zlib %s)\n", static_cast<size_t>(size), png_get_libpng_ver(nullptr), zlibVersion());

  tjhandle c = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long jsize = 0;
  if (tjCompress2(c, rgba.data(), w, 0, h, TJPF_RGBA, &jpeg, &jsize, TJSAMP_420, 85, 0) != 0) return Fail("jpeg compress");
  tjhandle d = tjInitDecompress();
  int jw = 0, jh = 0, sub = 0, cs = 0;
  if (tjDecompressHeader3(d, jpeg, jsize, &jw, &jh, &sub, &cs) != 0 || jw != w || jh != h) return Fail("jpeg header");
  std::vector<unsigned char> rgb(static_cast<size_t>(w * h * 3));
  if (tjDecompress2(d, jpeg, jsize, rgb.data(), w, 0, h, TJPF_RGB, 0) != 0) return Fail("jpeg decompress");
  std::printf("ok jpeg %lu bytes\n", jsize);
  tjFree(jpeg);
  tjDestroy(c);
  tjDestroy(d);

  FT_Library ft = nullptr;
  if (FT_Init_FreeType(&ft) != 0) return Fail("freetype");
  FT_Int major = 0, minor = 0, patch = 0;
  FT_Library_Version(ft, &major, &minor, &patch);
  std::printf("ok freetype %d.%d.%d\n", major, minor, patch);
  FT_Done_FreeType(ft);

  auto j = nlohmann::json::parse(R"({"a":[1,2,3]})");
  spdlog::info("json {} via spdlog {}.{}.{}", j.dump(), SPDLOG_VER_MAJOR, SPDLOG_VER_MINOR, SPDLOG_VER_PATCH);
  std::printf("deps-check: all ok\n");
  return 0;
}
DEPS_CHECK_EOF
  : >"$log"
  set +e
  (
    set -ex
    emcmake cmake -S "$check/src" -B "$check/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$EMULATOR"
    cmake --build "$check/build" --parallel "$JOBS"
    "$EMULATOR" "$check/build/codec_test.js"
  ) >>"$log" 2>&1
  local rc=$?
  set -e
  grep -E '^-- deps-check:' "$log" | sed 's/^-- //' || true
  if ((rc != 0)); then
    echo "deps.sh: error: the check project failed; see $log" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
  grep -E '^(ok |deps-check: all ok)' "$log"
  echo "deps.sh: check passed ($check/build/sdl_hello.js and codec_test.js)"
}

# ---------------------------------------------------------------------------------------------------

mkdir -p "$SRC" "$BUILD" "$LOGS" "$PREFIX"
EMCC_VERSION="$(emcc --version 2>/dev/null | head -n 1)" || Die "emcc --version failed"

for name in "${ORDER[@]}"; do
  ComputeKey "$name"
done

Label() { echo "$1 $(Upstream "${VER[$1]}")"; }

# Builds one library (its source already unpacked in $SRC) into the prefix; runs as a background job.
BuildOne() {
  local name="$1" label log t0=$SECONDS rc
  label="$(Label "$name")"
  log="$LOGS/$name.log"
  S="$SRC/${PKG[$name]}_${VER[$name]#*:}"
  B="$BUILD/$name"
  rm -rf "$B"
  mkdir -p "$B"
  echo "$label: building (Debian ${PKG[$name]} ${VER[$name]}; log $log)"
  # Run outside any condition: bash ignores set -e inside an `if`, even in a subshell.
  set +e
  (
    set -ex
    cd "$B"
    "Build_${name//-/_}"
  ) >>"$log" 2>&1
  rc=$?
  set -e
  if ((rc != 0)); then
    {
      echo "deps.sh: error: building $label failed; see $log"
      echo "---- last lines of $log ----"
      tail -n 25 "$log"
      echo "----"
    } >&2
    return 1
  fi
  WriteStamp "$name"
  echo "$label: built in $((SECONDS - t0)) s"
}

START=$SECONDS
declare -A STATE=() JOB_OF=()
for name in "${ORDER[@]}"; do
  if IsUpToDate "$name"; then
    echo "$(Label "$name"): up to date"
    STATE[$name]="done"
  else
    STATE[$name]=todo
    : >"$LOGS/$name.log"
    rm -f "$(StampFile "$name")"
    # Sources first, one at a time: apt-get shares its lists and download folder.
    FetchSource "$name"
  fi
done

# Libraries that are not built on each other build at the same time: SDL2's configure alone runs
# some 300 serial compiler checks, and the rest fit beside it.
FAILED=()
while :; do
  for name in "${ORDER[@]}"; do
    [[ "${STATE[$name]}" == todo ]] || continue
    ready=1
    for dep in ${DEPS[$name]//,/ }; do
      case "${STATE[$dep]}" in
        "done") ;;
        failed | skipped)
          STATE[$name]=skipped
          FAILED+=("$name (not built: $dep failed)")
          ready=0
          break
          ;;
        *) ready=0 ;;
      esac
    done
    if ((ready)) && [[ "${STATE[$name]}" == todo ]]; then
      BuildOne "$name" &
      JOB_OF[$!]="$name"
      STATE[$name]=running
    fi
  done
  ((${#JOB_OF[@]})) || break
  rc=0
  wait -n -p finished || rc=$?
  name="${JOB_OF[$finished]}"
  unset "JOB_OF[$finished]"
  if ((rc == 0)); then
    STATE[$name]="done"
  else
    STATE[$name]=failed
    FAILED+=("$name (see $LOGS/$name.log)")
  fi
done

if ((${#FAILED[@]})); then
  Die "these libraries were not built: ${FAILED[*]}"
fi
if ((SECONDS - START > 1)); then
  echo "deps.sh: prefix $PREFIX ready ($((SECONDS - START)) s)"
fi
if ((CHECK)); then
  RunCheck
fi
