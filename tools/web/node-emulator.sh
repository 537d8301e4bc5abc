#!/bin/sh
# Runs a program that emcc built (a .js beside its .wasm) under Debian's node, for CMake's try_run
# (CMAKE_CROSSCOMPILING_EMULATOR). emcmake's default emulator adds --experimental-wasm-threads, which
# node 20 rejects. The one flag kept here is needed: emscripten 3.1.6's loader prefers fetch() when it
# exists, node 20 has a global fetch that cannot read a plain file path, and the program then dies with
# exit code 7, which Emscripten's check_type_size would read as a size.
exec node --no-experimental-fetch "$@"
