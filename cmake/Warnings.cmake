# The compiler warnings every target of the tree is built with (src/, tools/, tests/, bench/, fuzz/).
# g++'s -Wconversion leaves signed/unsigned mixes alone in C++; clang's (the fuzz preset) also turns on
# -Wsign-conversion, which is switched off again so that both compilers check the same conversions.
# With ZEL_WERROR (scripts/test --werror, or ZEL_WERROR=1 for scripts/configure; CI builds so) any warning
# fails the build.
option(ZEL_WERROR "Treat compiler warnings as errors" OFF)

set(ZEL_CXX_WARNINGS -Wshadow -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND ZEL_CXX_WARNINGS -Wno-sign-conversion)
endif()
add_compile_options(-Wall -Wextra "$<$<COMPILE_LANGUAGE:CXX>:${ZEL_CXX_WARNINGS}>")

if(ZEL_WERROR)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()
