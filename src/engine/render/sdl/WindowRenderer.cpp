// The window: the software canvas shown letterboxed in a resizable SDL window. The canvas goes up to a
// streaming texture only where it changed, and the window is repainted only when there is something new.
#include <SDL.h>

#include <atomic>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/sdl/Canvas.h"

namespace zel::canvas {

namespace {

// The largest 9:16 rectangle centred in a w x h area.
SDL_Rect Letterbox(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    // Compare w/h with 1080/1920 in integers to avoid rounding flips at exact ratios.
    if (int64_t(w) * kCanvasHeight > int64_t(h) * kCanvasWidth) {
        int cw = int(int64_t(h) * kCanvasWidth / kCanvasHeight);
        return {(w - cw) / 2, 0, cw, h};
    }
    int ch = int(int64_t(w) * kCanvasHeight / kCanvasWidth);
    return {0, (h - ch) / 2, w, ch};
}

class WindowRenderer : public CanvasRenderer {
public:
    explicit WindowRenderer(Resources& res) : CanvasRenderer(res) {}

    ~WindowRenderer() override {
        if (watching_) SDL_DelEventWatch(&WindowRenderer::Watch, this);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(int width, int height) {
        if (!Ok()) return false;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("no display for a window: ") + SDL_GetError());
            return false;
        }
        video_ = true;
        // With a display variable that leads nowhere, SDL settles on a driver that shows nothing (offscreen,
        // dummy): the game would run invisibly. Such a driver is used only when asked for by name.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver ? driver : "";
        if ((name == "offscreen" || name == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
            Log::Error("no display for a window: only the '" + name + "' video driver could start");
            return false;
        }
        Log::Debug("window: video driver " + name);
        window_ = SDL_CreateWindow("Zelvorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("cannot open the window: ") + SDL_GetError());
            return false;
        }
        // The canvas is larger than most windows: a filtered downscale reads better than dropped pixels.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "), using the software one");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            Log::Error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
            return false;
        }
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kCanvasWidth,
                                     kCanvasHeight);
        if (!texture_) {
            Log::Error(std::string("cannot create the window's canvas texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_AddEventWatch(&WindowRenderer::Watch, this);
        watching_ = true;
        return true;
    }

    void Present() override {
        IRect changed = TakeChangedArea();
        if (!changed.Empty()) {
            SDL_Surface* canvas = CanvasSurface();
            SDL_Rect r{changed.x, changed.y, changed.w, changed.h};
            const uint8_t* pixels = static_cast<const uint8_t*>(canvas->pixels) + size_t(r.y) * canvas->pitch + size_t(r.x) * 4;
            SDL_UpdateTexture(texture_, &r, pixels, canvas->pitch);
        }
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        bool resized = ow != outW_ || oh != outH_;
        // Nothing new on the canvas and the window untouched: the last picture still stands.
        if (changed.Empty() && !resized && !exposed_.exchange(false)) return;
        outW_ = ow;
        outH_ = oh;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect box = Letterbox(ow, oh);
        SDL_RenderCopy(renderer_, texture_, nullptr, &box);
        SDL_RenderPresent(renderer_);
    }

    void ToggleFullscreen() override {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Warn(std::string("cannot switch full screen: ") + SDL_GetError());
        exposed_ = true;
    }

    void WindowSize(int& w, int& h) const override {
        w = 0;
        h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }

    bool WindowToCanvas(int wx, int wy, int& cx, int& cy) const override {
        // Mouse positions come in window coordinates, which differ from pixels on high-density displays.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_Rect box = Letterbox(w, h);
        if (box.w <= 0 || box.h <= 0) {
            cx = cy = -1;
            return false;
        }
        cx = int((int64_t(wx - box.x) * kCanvasWidth) / box.w);
        cy = int((int64_t(wy - box.y) * kCanvasHeight) / box.h);
        if (wx < box.x || wy < box.y) return false;
        return cx >= 0 && cy >= 0 && cx < kCanvasWidth && cy < kCanvasHeight;
    }

private:
    // Sees window events as SDL queues them (the engine owns the event loop), to repaint after an expose.
    static int SDLCALL Watch(void* self, SDL_Event* e) {
        auto* me = static_cast<WindowRenderer*>(self);
        if (e->type == SDL_WINDOWEVENT && SDL_GetWindowID(me->window_) == e->window.windowID &&
            (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             e->window.event == SDL_WINDOWEVENT_RESTORED || e->window.event == SDL_WINDOWEVENT_SHOWN))
            me->exposed_ = true;
        return 0;
    }

    bool video_ = false;
    bool watching_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int outW_ = -1, outH_ = -1;
    std::atomic<bool> exposed_{true};
};

}  // namespace
}  // namespace zel::canvas

namespace zel {

std::unique_ptr<Renderer> MakeWindowRenderer(Resources& res, int width, int height) {
    auto window = std::make_unique<canvas::WindowRenderer>(res);
    if (!window->Open(width, height)) return nullptr;
    return window;
}

}  // namespace zel
