// The window's pixels in a page: a buffer of ours in the wasm memory, of which only the rectangles that
// changed are copied into the page's canvas (zel_web_put_rects, zel_web.js). SDL's own window surface
// would copy and convert the whole window in script for any change: at 1170x2532 that is 5-6 ms a frame,
// where a blinking button needs a few hundred microseconds.
#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/backends/web/WebPixelWindow.h"
#include "engine/backends/sdl/PixelWindow.h"

extern "C" {
// Copies `count` rectangles {x, y, w, h} of the w x h RGBA pixels at `pixels` into the page's canvas.
void zel_web_put_rects(const uint32_t* pixels, int w, int h, const int* rects, int count);
}

namespace zel {

namespace {

class WebPixelWindow : public canvas::PixelWindow {
public:
    explicit WebPixelWindow(SDL_Window* window) : window_(window) {}

    uint32_t* Pixels(int& w, int& h, int& pitch) override {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        if (w <= 0 || h <= 0) return nullptr;
        if (w != w_ || h != h_) {
            // A new size is drawn whole into new pixels (the old ones would be the wrong shape anyway), so
            // they are left as they come: filling 1170x2532 words first cost ~25 ms of the first frame on a
            // phone-speed CPU.
            pixels_.reset();
            pixels_.reset(new uint32_t[size_t(w) * size_t(h)]);
            w_ = w;
            h_ = h;
        }
        pitch = w * 4;
        return pixels_.get();
    }

    void Show(const int* rects, int count) override {
        if (count > 0 && pixels_) zel_web_put_rects(pixels_.get(), w_, h_, rects, count);
    }

private:
    SDL_Window* window_;
    std::unique_ptr<uint32_t[]> pixels_;
    int w_ = 0, h_ = 0;
};

std::unique_ptr<canvas::PixelWindow> MakeWebPixelWindow(SDL_Window* window) {
    Log::Debug("window: the page's canvas takes the changed rectangles");
    return std::make_unique<WebPixelWindow>(window);
}

}  // namespace

void UseWebPixelWindow() { canvas::SetPixelWindowMaker(&MakeWebPixelWindow); }

}  // namespace zel
