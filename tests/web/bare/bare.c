/* The least an SDL program can do in a page: open a window the size of the game's canvas and show one
 * filled frame through the window's own surface (the way the game presents). Its first frame is the
 * baseline the game's start is measured against. */
#include <SDL.h>
#include <emscripten.h>

enum { kWidth = 1080, kHeight = 1920 };

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("SDL_Init: %s", SDL_GetError());
        return 1;
    }
    /* The game draws on the CPU and presents its surface; no GL is asked for here either. */
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
    if (!window) {
        SDL_Log("SDL_CreateWindow: %s", SDL_GetError());
        return 1;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        SDL_Log("SDL_GetWindowSurface: %s", SDL_GetError());
        return 1;
    }
    SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0xf4, 0x9a, 0xc1));
    SDL_UpdateWindowSurface(window);
    /* The frame is on the canvas now: note the moment for the benchmark. */
    EM_ASM({
        performance.mark('bare-first-frame');
        Module.bareFirstFrameAt = performance.now();
    });
    /* Keep the page's program alive, as a game would be. */
    emscripten_exit_with_live_runtime();
    return 0;
}
