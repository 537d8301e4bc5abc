// The C library's memset for the browser build, as the engine's own memory.fill (this function alone is
// compiled for bulk memory). Emscripten's prebuilt one stores a word at a time: clearing a new 1080x1920
// surface (SDL does for every one it makes) cost ~8 ms of a phone-speed CPU, and the start makes several.
// The libraries built for the page (SDL, libpng) call it too, which is why it replaces the C library's
// rather than living beside it.
#include <cstddef>

extern "C" __attribute__((target("bulk-memory"))) void* memset(void* dest, int c, size_t n) {
    // Lowered to memory.fill by the compiler (never to a call of memset itself) with bulk memory on.
    __builtin_memset(dest, c, n);
    return dest;
}
