// The window: the software canvas shown letterboxed in a resizable SDL window, repainted only when there is
// something new. Two ways to the screen:
// - the window's own surface (no GL): the changed canvas rectangles, each with a one-pixel border for the
//   filter, are scaled on the CPU into the window's pixels and only those rectangles are sent to the screen;
// - a GL renderer: the changed part of the canvas goes up to a streaming texture, which is stretched over
//   the whole window and presented. Kept for displays where the window has no usable surface.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/backends/sdl/PixelWindow.h"
#include "engine/backends/sdl/WindowScale.h"

namespace zel::canvas {

namespace {

PixelWindowMaker gPixelWindowMaker = nullptr;

SDL_Rect ToSdl(const IRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

class WindowRenderer : public CanvasRenderer {
public:
    WindowRenderer(Resources& res, WindowSizing sizing) : CanvasRenderer(res), sizing_(sizing) {}

    ~WindowRenderer() override {
        if (opener_) SDL_WaitThread(opener_, nullptr);
        if (watching_) SDL_DelEventWatch(&WindowRenderer::Watch, this);
        Close();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(int width, int height, WindowPath path, bool ahead) {
        if (!Ok()) return false;
        // The two settings below are made here, on the game's thread, before another thread could read the
        // hints or the environment.
        // The window's surface is made without GL only while this hint is off; otherwise SDL builds it on a
        // GL renderer (slower to start, far more memory). It is read once, when the first surface is made.
        if (path != WindowPath::Gl) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        // With no session bus in the environment, the bus library that SDL's video start opens would search
        // the PATH for a bus launcher and run it (a fork and exec in every window start, for a fresh bus
        // no other program is on). Say there is none instead; a bus that is there is used as before.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
        if (!ahead) return OpenNow(width, height, path) && Attach();
        // Until the window is there, its size is the one it is being made at (the frames before it shows
        // lay out for that size, as they would a moment later).
        expectedW_ = sizing_ == WindowSizing::Pixels ? width : std::max(width, canvas::kMinWindowWidth);
        expectedH_ = sizing_ == WindowSizing::Pixels ? height : std::max(height, canvas::kMinWindowHeight);
        // SDL's own start (its thread-local errors, its clock) is made here, once, before two threads can
        // reach it; the video start itself runs on the opener.
        SDL_Init(0);
        opening_ = true;
        request_ = {width, height, path};
        // An SDL thread, not a std::thread: SDL lets go of what it keeps per thread (its error text) when
        // one of its own ends.
        opener_ = SDL_CreateThread(
            [](void* self) {
                auto* me = static_cast<WindowRenderer*>(self);
                me->openedAhead_ = me->OpenNow(me->request_.w, me->request_.h, me->request_.path);
                return 0;
            },
            "window", this);
        if (!opener_) {
            // No thread to spare: the window is made here and now.
            opening_ = false;
            return OpenNow(width, height, path) && Attach();
        }
        return true;
    }

    bool FinishOpening() override {
        if (!opening_) return !failed_;
        SDL_WaitThread(opener_, nullptr);
        opener_ = nullptr;
        opening_ = false;
        failed_ = !openedAhead_ || !Attach();
        return !failed_;
    }

    // The window's making, on whichever thread: the video start, the window and its surface or renderer.
    bool OpenNow(int width, int height, WindowPath path) {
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
        if (!MakeWindow(width, height)) return false;
        bool ok = false;
        if (path != WindowPath::Gl) {
            Status surface = OpenSurface();
            ok = surface.ok();
            if (!ok) {
                if (path == WindowPath::Surface) {
                    Log::Error("cannot show the window through its surface: " + surface.error().text);
                    return false;
                }
                Log::Info("window surface not usable (" + surface.error().text + "), using a GL renderer");
                // A window that had a surface is made again for the renderer.
                Close();
                if (!MakeWindow(width, height)) return false;
            }
        }
        // A GL context belongs to the thread it is made on: the renderer is made by the game's (Attach).
        needGl_ = !ok;
        return true;
    }

    // Done on the thread that runs the game once the window is there.
    bool Attach() {
        if (needGl_ && !OpenGl()) return false;
        needGl_ = false;
        SDL_AddEventWatch(&WindowRenderer::Watch, this);
        watching_ = true;
        return true;
    }

    void Present() override {
        if (!FinishOpening()) return;
        if (path_ == WindowPath::Surface) PresentSurface();
        else
            PresentGl();
    }

    void ToggleFullscreen() override {
        if (!FinishOpening()) return;
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Warn(std::string("cannot switch full screen: ") + SDL_GetError());
        exposed_ = true;
    }

    void WindowSize(int& w, int& h) const override {
        w = 0;
        h = 0;
        if (opening_) {
            w = expectedW_;
            h = expectedH_;
            return;
        }
        if (failed_) return;
        if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
        else
            SDL_GetWindowSizeInPixels(window_, &w, &h);
    }

    SDL_Window* Window() const override {
        Self().FinishOpening();
        return window_;
    }
    WindowPath Path() const override {
        Self().FinishOpening();
        return path_;
    }

    bool WindowToCanvas(int wx, int wy, int& cx, int& cy) const override {
        if (!Self().FinishOpening()) {
            cx = cy = -1;
            return false;
        }
        // Mouse positions come in window coordinates, which differ from pixels on high-density displays.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        IRect box = Letterbox(w, h);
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
    // Waiting for the window changes nothing a caller sees but when it is there.
    WindowRenderer& Self() const { return const_cast<WindowRenderer&>(*this); }

    bool MakeWindow(int width, int height) {
        // A window sized in pixels is neither resizable by the player nor scaled for the display: its
        // surface then has as many pixels as the screen shows (a browser gives a high-density window a
        // surface of its size in points). It follows the page's canvas, whatever its size; a window of our
        // own is never smaller than the game stays readable at.
        const bool pixels = sizing_ == WindowSizing::Pixels;
        const Uint32 flags = pixels ? 0u : Uint32(SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!pixels) {
            width = std::max(width, canvas::kMinWindowWidth);
            height = std::max(height, canvas::kMinWindowHeight);
        }
        window_ = SDL_CreateWindow("Zelvorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!window_) Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        else if (!pixels)
            SDL_SetWindowMinimumSize(window_, canvas::kMinWindowWidth, canvas::kMinWindowHeight);
        return window_ != nullptr;
    }

    void Close() {
        pixels_.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    // The window shown through its surface; the error says why the surface cannot be used.
    Status OpenSurface() {
        // A platform's own pixels for the window take the place of SDL's surface (always red low).
        if (gPixelWindowMaker) pixels_ = gPixelWindowMaker(window_);
        if (pixels_) {
            scaler_.SetWindowOrder(true);
            path_ = WindowPath::Surface;
            return {};
        }
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s) return Error{SDL_GetError(), ""};
        // The scaler writes 0x..RRGGBB words, or 0x..BBGGRR ones (a browser's canvas: XBGR8888, ABGR8888);
        // other layouts go through the GL renderer.
        const SDL_PixelFormat* f = s->format;
        const bool xrgb = f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
        const bool xbgr = f->Rmask == 0xFFu && f->Gmask == 0xFF00u && f->Bmask == 0xFF0000u;
        if (f->BytesPerPixel != 4 || !(xrgb || xbgr))
            return Error{std::string("its pixel format is ") + SDL_GetPixelFormatName(f->format), ""};
        scaler_.SetWindowOrder(xbgr);
        path_ = WindowPath::Surface;
        return {};
    }

    bool OpenGl() {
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
        path_ = WindowPath::Gl;
        return true;
    }

    // The window's pixels to draw into this frame: SDL's window surface or the platform's own.
    struct Target {
        const void* identity = nullptr;  // another one means a new surface: drawn whole
        uint32_t* pixels = nullptr;
        int w = 0, h = 0, pitch = 0;
    };

    bool BeginTarget(Target& t) {
        if (pixels_) {
            t.pixels = pixels_->Pixels(t.w, t.h, t.pitch);
            t.identity = t.pixels;
            return t.pixels != nullptr;
        }
        SDL_Surface* s = SDL_GetWindowSurface(window_);  // made again by SDL after a resize
        if (!s) {
            if (!warned_) Log::Warn(std::string("the window has no surface to draw on: ") + SDL_GetError());
            warned_ = true;
            return false;
        }
        if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
        t = Target{s, static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch};
        return true;
    }

    void EndTarget(bool all) {
        if (pixels_) {
            if (!rects_.empty()) pixels_->Show(&rects_[0].x, int(rects_.size()));
            return;
        }
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        if (all) SDL_UpdateWindowSurface(window_);
        else if (!rects_.empty())
            SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
    }

    // Fills a rectangle of the window's pixels with opaque black.
    static void FillBlack(const Target& t, const IRect& b) {
        for (int y = b.y; y < b.y + b.h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(t.pixels) + size_t(y) * size_t(t.pitch));
            std::fill(row + b.x, row + b.x + b.w, 0xFF000000u);
        }
    }

    void PresentSurface() {
        std::vector<IRect> regions = TakeChangedRegions();
        Target t;
        // No pixels (an SDL surface that is not there has been reported): nothing is shown; the first
        // surface that comes is drawn whole.
        if (!BeginTarget(t)) return;
        const bool all = exposed_.exchange(false) || t.identity != surface_ || t.w != outW_ || t.h != outH_;
        // Nothing new on the canvas and the window untouched: the last picture still stands.
        if (!all && regions.empty()) {
            if (!pixels_) {
                SDL_Surface* s = SDL_GetWindowSurface(window_);
                if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
            }
            return;
        }
        const SDL_Surface* canvas = CanvasSurface();
        const auto* src = static_cast<const uint32_t*>(canvas->pixels);
        rects_.clear();
        if (all) {
            surface_ = t.identity;
            outW_ = t.w;
            outH_ = t.h;
            const IRect box = Letterbox(t.w, t.h);
            scaler_.Setup(box);
            // The bars beside or above and below the canvas.
            const IRect bars[] = {{0, 0, box.x, t.h},
                                  {box.x + box.w, 0, t.w - box.x - box.w, t.h},
                                  {box.x, 0, box.w, box.y},
                                  {box.x, box.y + box.h, box.w, t.h - box.y - box.h}};
            for (const IRect& b : bars)
                if (!b.Empty()) FillBlack(t, b);
            scaler_.Scale(src, canvas->pitch, t.pixels, t.pitch, box);
            rects_.push_back(SDL_Rect{0, 0, t.w, t.h});
            EndTarget(true);
            return;
        }
        for (const IRect& r : regions) {
            const IRect a = scaler_.Affected(r);
            if (a.Empty()) continue;
            scaler_.Scale(src, canvas->pitch, t.pixels, t.pitch, a);
            rects_.push_back(ToSdl(a));
        }
        EndTarget(false);
    }

    void PresentGl() {
        IRect changed = TakeChangedArea();
        if (!changed.Empty()) {
            SDL_Surface* canvas = CanvasSurface();
            SDL_Rect r{changed.x, changed.y, changed.w, changed.h};
            const uint8_t* pixels =
                static_cast<const uint8_t*>(canvas->pixels) + size_t(r.y) * canvas->pitch + size_t(r.x) * 4;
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
        SDL_Rect box = ToSdl(Letterbox(ow, oh));
        SDL_RenderCopy(renderer_, texture_, nullptr, &box);
        SDL_RenderPresent(renderer_);
    }

    // Sees window events as SDL queues them (the engine owns the event loop), to repaint after an expose.
    static int SDLCALL Watch(void* self, SDL_Event* e) {
        auto* me = static_cast<WindowRenderer*>(self);
        if (e->type == SDL_WINDOWEVENT && SDL_GetWindowID(me->window_) == e->window.windowID &&
            (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             e->window.event == SDL_WINDOWEVENT_RESTORED || e->window.event == SDL_WINDOWEVENT_SHOWN))
            me->exposed_ = true;
        return 0;
    }

    WindowSizing sizing_;
    // The window being opened ahead: the opener thread, its answer, and the size it is made at.
    SDL_Thread* opener_ = nullptr;
    struct Request {
        int w = 0, h = 0;
        WindowPath path = WindowPath::Auto;
    } request_;
    bool needGl_ = false;
    bool opening_ = false;
    bool openedAhead_ = false;
    bool failed_ = false;
    int expectedW_ = 0, expectedH_ = 0;
    bool video_ = false;
    bool watching_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    WindowPath path_ = WindowPath::Gl;
    const void* surface_ = nullptr;
    std::unique_ptr<PixelWindow> pixels_;
    CanvasScaler scaler_;
    std::vector<SDL_Rect> rects_;
    bool warned_ = false;
    int outW_ = -1, outH_ = -1;
    std::atomic<bool> exposed_{true};
};

}  // namespace

void SetPixelWindowMaker(PixelWindowMaker maker) { gPixelWindowMaker = maker; }
PixelWindowMaker GetPixelWindowMaker() { return gPixelWindowMaker; }

}  // namespace zel::canvas

namespace zel {

std::unique_ptr<Renderer> MakeWindowRenderer(Resources& res, int width, int height, WindowPath path,
                                             WindowSizing sizing, bool ahead) {
    auto window = std::make_unique<canvas::WindowRenderer>(res, sizing);
    if (!window->Open(width, height, path, ahead)) return nullptr;
    return window;
}

}  // namespace zel
