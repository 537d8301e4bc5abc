# The browser build (emcmake cmake ...; EMSCRIPTEN is set by Emscripten's platform file). The C libraries
# come from tools/web/deps.sh's prefix (CMAKE_PREFIX_PATH, else build/web/deps/prefix) and are linked by
# their full paths: a -lSDL2-style name would make emcc reach for its own ports, which need a download.
# Gives the same target names the native build takes from find_package, so src/ reads the same.

set(ZEL_WEB_PREFIX "" CACHE PATH "The WebAssembly libraries' prefix (tools/web/deps.sh)")
if(NOT ZEL_WEB_PREFIX)
  list(GET CMAKE_PREFIX_PATH 0 _zel_first_prefix)
  if(_zel_first_prefix)
    set(ZEL_WEB_PREFIX ${_zel_first_prefix})
  else()
    set(ZEL_WEB_PREFIX ${PROJECT_SOURCE_DIR}/build/web/deps/prefix)
  endif()
endif()
if(NOT EXISTS ${ZEL_WEB_PREFIX}/include)
  message(FATAL_ERROR "no WebAssembly libraries in ${ZEL_WEB_PREFIX}: run tools/web/deps.sh build/web/deps first")
endif()
message(STATUS "WebAssembly libraries from ${ZEL_WEB_PREFIX}")

# How C++ exceptions are thrown: wasm (the engine's own exception instructions, smaller and faster; every
# current Chromium and Firefox has them) or js (Emscripten's JavaScript emulation, for older engines).
set(ZEL_WEB_EXCEPTIONS wasm CACHE STRING "C++ exceptions in the browser build: wasm or js")
set_property(CACHE ZEL_WEB_EXCEPTIONS PROPERTY STRINGS wasm js)
if(ZEL_WEB_EXCEPTIONS STREQUAL "wasm")
  set(ZEL_WEB_EH_FLAG -fwasm-exceptions)
else()
  set(ZEL_WEB_EH_FLAG -fexceptions)
endif()

# Every object of the build: exceptions at compile and link time, and the SSE2 paths compiled to wasm SIMD.
add_compile_options(${ZEL_WEB_EH_FLAG} -msimd128 -msse2)
# The toolchain's libc++ has the coroutine types only under std::experimental (engine/tasks/Coroutine.h
# names them from std); its compiler warns at every coroutine that it will stop looking there.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(${ZEL_WEB_EH_FLAG})

# The first of `names` in the prefix's lib/ as an imported static library `target`.
function(zel_web_library target)
  cmake_parse_arguments(ARG "" "" "NAMES;INCLUDES;LINK" ${ARGN})
  set(found "")
  foreach(name ${ARG_NAMES})
    if(NOT found AND EXISTS ${ZEL_WEB_PREFIX}/lib/${name})
      set(found ${ZEL_WEB_PREFIX}/lib/${name})
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${target}: none of ${ARG_NAMES} in ${ZEL_WEB_PREFIX}/lib")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${found})
  set(includes ${ZEL_WEB_PREFIX}/include)
  foreach(inc ${ARG_INCLUDES})
    list(APPEND includes ${ZEL_WEB_PREFIX}/include/${inc})
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}")
  if(ARG_LINK)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARG_LINK}")
  endif()
endfunction()

zel_web_library(zel_web_z NAMES libz.a)
zel_web_library(zel_web_png NAMES libpng16.a libpng.a INCLUDES libpng16 LINK zel_web_z)
zel_web_library(zel_web_freetype NAMES libfreetype.a INCLUDES freetype2 LINK "zel_web_png;zel_web_z")
zel_web_library(SDL2::SDL2 NAMES libSDL2.a INCLUDES SDL2)
zel_web_library(SDL2_mixer::SDL2_mixer NAMES libSDL2_mixer.a INCLUDES SDL2 LINK SDL2::SDL2)
zel_web_library(SDL2_ttf::SDL2_ttf NAMES libSDL2_ttf.a INCLUDES SDL2 LINK "zel_web_freetype;SDL2::SDL2")
zel_web_library(PkgConfig::TURBOJPEG NAMES libturbojpeg.a)
add_library(PkgConfig::LIBPNG ALIAS zel_web_png)

# Header-only libraries.
function(zel_web_headers target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ZEL_WEB_PREFIX}/include)
endfunction()
zel_web_headers(nlohmann_json::nlohmann_json)
zel_web_headers(CLI11::CLI11)

# The game's page-facing pieces and how the wasm is linked (src/CMakeLists.txt makes the target).
set(ZEL_WEB_DIR ${PROJECT_SOURCE_DIR}/src/engine/backends/web)
set(ZEL_WEB_EXPORTED_FUNCTIONS
    _main _malloc _free _zel_web_pack_ready _zel_web_menu_ready _zel_web_pictures_ready _zel_web_dump _zel_web_node_rect
    _zel_web_frame _zel_web_step_stats _zel_web_bench_frames _zel_web_window_path)
list(JOIN ZEL_WEB_EXPORTED_FUNCTIONS "','" _zel_exports)
# SDL's audio resumes the browser's audio context on the first touch or key with these; their names start
# with '$', which no quoting carries through CMake, Ninja and the shell alike: emcc reads them from a file.
set(_zel_web_default_funcs ${CMAKE_BINARY_DIR}/web-default-library-funcs.json)
file(WRITE ${_zel_web_default_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(ZEL_WEB_LINK_OPTIONS
    -sENVIRONMENT=web
    -sMODULARIZE=0
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1
    -sMINIFY_HTML=0
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_zel_web_default_funcs}
    "-sEXPORTED_FUNCTIONS=['${_zel_exports}']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString','stringToUTF8','lengthBytesUTF8','addRunDependency','removeRunDependency']"
    -lidbfs.js
    --js-library ${ZEL_WEB_DIR}/zel_web.js
    --pre-js ${ZEL_WEB_DIR}/web_pre.js)
# Function names in the wasm for Chromium's profiler (tests/web/run.sh SITE --profile); larger, so off for
# the site players get.
option(ZEL_WEB_PROFILING "Keep function names in the wasm for profiling" OFF)
if(ZEL_WEB_PROFILING)
  list(APPEND ZEL_WEB_LINK_OPTIONS --profiling-funcs)
endif()
