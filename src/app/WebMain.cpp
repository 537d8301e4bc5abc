// The browser build's main: the same command line and start as the desktop game (app/Driver.cpp), with the
// web platform services, the page's file system layout, and the window loop driven by the browser's
// animation frames instead of a loop of our own. Also the calls behind the page's Module.zel.
#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/Bench.h"
#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/backends/web/Web.h"
#include "engine/backends/web/WebAudio.h"
#include "engine/backends/web/WebPixelWindow.h"
#include "engine/scene/Dump.h"
#include "engine/ui/HitTest.h"
#include "engine/backends/sdl/WindowScale.h"

namespace {

std::unique_ptr<zel::Engine> gEngine;
double gLast = 0;
double gDue = 0;  // when the next step is due (emscripten_get_now)
int64_t gFrames = 0;
// The game's frames as the page counts them: the steps and the frames left out in still time, which the
// screen shows as they are (Module.zel.frame()).
int64_t gBeats = 0;
// After a step that drew nothing with nothing due for a while (Engine::StillFor), no step is made until
// gStillUntil or an event, and the step that ends it passes the whole still time.
double gStillSince = -1, gStillUntil = -1;

// What the main loop cost recently, for Module.zel.stepStats(): every animation frame the browser gave us
// and, for those that stepped the game, how long the step took (main-thread milliseconds).
struct LoopSample {
    double at = 0;       // emscripten_get_now() when the frame came
    double ms = -1;      // the step's cost; negative when the frame was left to the browser
    int64_t pixels = 0;  // canvas pixels the step redrew
    bool full = false;   // the step redrew the whole canvas
};
std::deque<LoopSample> gSamples;
constexpr double kSampleWindowMs = 60000;

extern "C" int zel_web_window_probe();
extern "C" void zel_web_note_language(const char* code);

// The page's next start shows the start screen in the language shown now (zel_web_note_language): told once
// at the start and at each change.
void NoteLanguage() {
    static unsigned noted = 0;
    if (zel::Language::Generation() == noted) return;
    noted = zel::Language::Generation();
    zel_web_note_language(zel::Language::Current().c_str());
}

// How the window reaches the screen when neither the command line nor the page's probe (page.js times a
// frame each way while the wasm downloads and keeps the answer; zel_web_window_probe) says. Measured in
// headless Chromium 156 on a 1170x2532 window (a 390x844 phone at 3x): a whole frame shown costs about
// 4 ms over the drawing through the surface (only the changed rectangles go into the page's canvas:
// WebPixelWindow.cpp) and 4-6 ms through WebGL (a software GL there, which shows the whole window for any
// change); a still dress-up screen costs 0.7 ms of script a step through the surface. The surface also
// avoids a GL context to create, lose or hold memory for.
constexpr zel::WindowPath kWebWindowPath = zel::WindowPath::Surface;

// A mark on the page's timeline (performance.mark), read by the benchmarks beside the page's own marks.
void Mark(const char* name) {
    EM_ASM(
        {
            if (self.performance && performance.mark) performance.mark(UTF8ToString($0));
        },
        name);
}

// The size the page gave the canvas, in CSS pixels: as the page noted it when it last laid the canvas out
// (Module.zelCanvas, page.js), which costs no layout; asked of the element on a page that notes nothing.
void CanvasCssSize(double& w, double& h) {
    w = EM_ASM_DOUBLE({ return Module.zelCanvas && Module.zelCanvas.cssWidth > 0 ? Module.zelCanvas.cssWidth : 0; });
    h = EM_ASM_DOUBLE({ return Module.zelCanvas && Module.zelCanvas.cssHeight > 0 ? Module.zelCanvas.cssHeight : 0; });
    if (w >= 1 && h >= 1) return;
    if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 || h < 1) {
        w = 390;
        h = 693;
    }
}

// The window's size in the screen's pixels: the canvas's CSS size times the device pixel ratio, so that
// every pixel drawn is one the screen shows (sharp on a phone), within the driver's bounds.
void WantedWindowSize(int& w, int& h) {
    double cw = 0, ch = 0;
    CanvasCssSize(cw, ch);
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    w = std::clamp(static_cast<int>(cw * ratio + 0.5), 100, 10000);
    h = std::clamp(static_cast<int>(ch * ratio + 0.5), 100, 10000);
}

// The page laid the canvas out anew (a turned phone, a resized window): the window follows.
void FollowCanvas() {
    SDL_Window* window = gEngine->GetRenderer().Window();
    if (!window) return;
    int w = 0, h = 0, have_w = 0, have_h = 0;
    WantedWindowSize(w, h);
    SDL_GetWindowSize(window, &have_w, &have_h);
    if (w != have_w || h != have_h) SDL_SetWindowSize(window, w, h);
}

// One animation frame: the desktop loop's order (window events, then a step of the real time passed, held
// to a tenth of a second after the tab was away).
void Frame() {
    if (!gEngine) return;
    const double now = emscripten_get_now();
    // Paced to the game's frame rate as the desktop loop is: the browser's frames come at the display's
    // rate, and one that comes before the next step is due is left to the browser. Steps fall due on a
    // steady beat, so 24 a second on a 60 Hz screen stay 24 on average.
    const int fps = zel::Time::targetFrameRate > 0 ? zel::Time::targetFrameRate : 60;
    const double interval = 1000.0 / fps;
    while (!gSamples.empty() && gSamples.front().at < now - kSampleWindowMs) gSamples.pop_front();
    if (now + 1.0 < gDue) {
        // A frame with no step: a picture likely to be drawn soon is decoded now (one, and only while the
        // next step is more than a few ms away), so the tap that shows it only draws.
        if (gDue - now > 8.0) gEngine->GetResources().DecodeNextAhead();
        gSamples.push_back({now, -1});
        return;
    }
    gDue = std::max(gDue + interval, now);
    ++gBeats;
    FollowCanvas();
    if (now < gStillUntil) {
        // Still time: only an event (a touch, a key, the canvas laid out anew) or the screen to be drawn
        // whole (a pack that landed) brings a step before it ends; the phone's CPU rests.
        SDL_PumpEvents();
        if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && !gEngine->GetRenderer().Invalidated()) {
            gEngine->GetResources().DecodeNextAhead();
            gSamples.push_back({now, -1});
            return;
        }
    }
    float dt = static_cast<float>((now - gLast) / 1000.0);
    gLast = now;
    const double slept = gStillSince >= 0 ? (now - gStillSince) / 1000.0 : 0;
    gStillSince = gStillUntil = -1;
    gEngine->PumpWindowEvents();
    const int64_t drawnBefore = gEngine->GetRenderer().Stats().framesDrawn;
    gEngine->Step(static_cast<float>(std::clamp(double(dt), 0.0, slept + 0.1)));
    if (gEngine->GetRenderer().Stats().framesDrawn == drawnBefore) {
        const double still = gEngine->StillFor();
        if (still * 1000.0 > interval) {
            gStillSince = now;
            gStillUntil = now + std::min(still, 30.0) * 1000.0;
        }
    }
    NoteLanguage();
    if (gFrames == 0) Mark("zel-first-step");
    // The frame after the first: the first one is on the screen, the music may open.
    if (gFrames == 1) zel::ReleaseWebMusic();
    ++gFrames;
    const zel::RenderStats& stats = gEngine->GetRenderer().Stats();
    static int64_t fullBefore = 0;
    gSamples.push_back({now, emscripten_get_now() - now, stats.pixelsDrawn, stats.fullRedraws != fullBefore});
    fullBefore = stats.fullRedraws;
}

bool Given(const std::vector<std::string>& args, const std::string& flag) {
    for (const auto& a : args)
        if (a == flag || a.rfind(flag + "=", 0) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The page's file system: the pack at /assets, the saved files in the browser storage at /persist.
    std::vector<std::string> args;
    args.emplace_back(argc > 0 ? argv[0] : "zelvorin");
    std::vector<std::string> page(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto fallback = [&](const std::string& flag, const std::string& value) {
        if (Given(page, flag)) return;
        args.push_back(flag);
        args.push_back(value);
    };
    fallback("--asset-root", "/assets");
    fallback("--data-dir", "/persist/data");
    fallback("--pictures-dir", "/persist/pictures");
    if (!Given(page, "--size")) {
        int w = 0, h = 0;
        WantedWindowSize(w, h);
        fallback("--size", std::to_string(w) + "x" + std::to_string(h));
    }
    // Not said (auto): the cheaper path by the page's measurement.
    if (!Given(page, "--window-path")) {
        const int probed = zel_web_window_probe();
        const zel::WindowPath chosen = probed == 2   ? zel::WindowPath::Gl
                                       : probed == 1 ? zel::WindowPath::Surface
                                                     : kWebWindowPath;
        zel::Log::Info(std::string("window: ") + (chosen == zel::WindowPath::Gl ? "WebGL" : "the 2D canvas") +
                       (probed ? ", the cheaper by the page's measurement" : " (the page measured nothing)"));
        fallback("--window-path", chosen == zel::WindowPath::Gl ? "gl" : "surface");
    }
    args.insert(args.end(), page.begin(), page.end());
    std::vector<char*> argvWeb;
    for (auto& a : args) argvWeb.push_back(a.data());
    argvWeb.push_back(nullptr);

    // The surface path shows only the changed rectangles in the page's canvas.
    zel::UseWebPixelWindow();
    // The backdrop of the first frame comes decoded by the page.
    zel::UseWebHeldPictures();
    // SDL listens for keys on the canvas (the page focuses it), so the page's other controls keep theirs.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    // A finger acts as the mouse: the game is played with one.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");

    zel::app::MainHooks hooks;
    // The canvas is laid out by the page; the window has its pixels and follows it (FollowCanvas).
    hooks.adjustOptions = [](zel::EngineOptions& options) {
        options.windowSizing = zel::WindowSizing::Pixels;
        // The page's build has no threads to open the window on ahead.
        options.openWindowAhead = false;
        // The music opens after the first frame is shown (WebAudio.h).
        options.wrapAudio = [](std::unique_ptr<zel::Audio> audio) { return zel::HoldWebMusic(std::move(audio)); };
    };
    hooks.installPlatform = [](zel::Engine& engine) {
        Mark("zel-engine");
        zel::InstallWebPlatform(engine.Context(), engine.GetWorld(), engine.GetRenderer());
    };
    hooks.runWindow = [](std::unique_ptr<zel::Engine>& engine) {
        Mark("zel-scene-built");
        // The engine outlives main: the browser calls Frame for as long as the page is open.
        gEngine = std::move(engine);
        gLast = emscripten_get_now();
        emscripten_set_main_loop(Frame, 0, 0);
        return 0;
    };
    return zel::app::Main(static_cast<int>(argvWeb.size()) - 1, argvWeb.data(), hooks);
}

// ---- Module.zel (engine/backends/web/web_pre.js) ----

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zel_web_dump() {
    static std::string text;
    text = gEngine ? zel::DumpWorld(gEngine->GetWorld()).dump(1) : "null";
    return text.c_str();
}

// {x, y} the centre and {w, h} the size of a node in CSS pixels of the canvas element, through the
// driver's own mapping (the centre a `tap` presses) and the window's letterbox; null when not on screen.
EMSCRIPTEN_KEEPALIVE const char* zel_web_node_rect(const char* path) {
    static std::string text;
    text = "null";
    if (!gEngine || !path) return text.c_str();
    zel::Node* n = gEngine->GetWorld().FindAny(path);
    if (!n || !n->ActiveInHierarchy()) return text.c_str();
    zel::IRect r = zel::CanvasRect(n, &gEngine->GetResources());
    if (r.Empty()) return text.c_str();
    int ww = 0, wh = 0;
    if (SDL_Window* window = gEngine->GetRenderer().Window()) SDL_GetWindowSize(window, &ww, &wh);
    const zel::IRect box = zel::canvas::Letterbox(ww, wh);
    if (box.Empty()) return text.c_str();
    // Canvas pixels to window pixels (the letterbox), then window pixels to the element's CSS pixels.
    double cssW = 0, cssH = 0;
    CanvasCssSize(cssW, cssH);
    const double toCssX = cssW / ww, toCssY = cssH / wh;
    const double sx = double(box.w) / zel::kCanvasWidth, sy = double(box.h) / zel::kCanvasHeight;
    const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    nlohmann::json j;
    j["x"] = (box.x + (cx + 0.5) * sx) * toCssX;
    j["y"] = (box.y + (cy + 0.5) * sy) * toCssY;
    j["w"] = r.w * sx * toCssX;
    j["h"] = r.h * sy * toCssY;
    text = j.dump();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE double zel_web_frame() { return static_cast<double>(gBeats); }

// The main loop over the last `seconds` (at most a minute): {rafs, steps, meanMs, maxMs, over16, drawn,
// full}, the animation frames the browser gave, the game steps among them, their mean and largest
// main-thread cost, how many of them took longer than a 60 Hz frame (16.7 ms), how many redrew anything
// and how many redrew the whole canvas.
EMSCRIPTEN_KEEPALIVE const char* zel_web_step_stats(double seconds) {
    static std::string text;
    const double from = emscripten_get_now() - seconds * 1000.0;
    int rafs = 0, steps = 0, over = 0, drawn = 0, full = 0;
    double sum = 0, most = 0;
    for (const LoopSample& s : gSamples) {
        if (s.at < from) continue;
        ++rafs;
        if (s.ms < 0) continue;
        ++steps;
        sum += s.ms;
        most = std::max(most, s.ms);
        if (s.ms > 1000.0 / 60.0) ++over;
        if (s.pixels > 0) ++drawn;
        if (s.full) ++full;
    }
    nlohmann::json j;
    j["rafs"] = rafs;
    j["steps"] = steps;
    j["meanMs"] = steps ? sum / steps : 0.0;
    j["maxMs"] = most;
    j["over16"] = over;
    j["drawn"] = drawn;
    j["full"] = full;
    text = j.dump();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* zel_web_window_path() {
    if (!gEngine) return "";
    return gEngine->GetRenderer().Path() == zel::WindowPath::Gl ? "gl" : "surface";
}

// Runs in the running game, between two animation frames; the screen that was showing is loaded again.
// `shown`: each frame also goes to the window (what the window's path costs).
EMSCRIPTEN_KEEPALIVE double zel_web_bench_frames(const char* scene, int frames, int shown) {
    if (!gEngine || !scene || frames <= 0) return -1;
    const std::string was = gEngine->GetWorld().SceneName();
    double ms = zel::app::BenchFrames(*gEngine, scene, frames, shown != 0);
    zel::Log::Info("bench-frames " + std::string(scene) + " " + std::to_string(frames) + " " + std::to_string(ms));
    try {
        if (!was.empty()) gEngine->GetWorld().LoadSceneImmediate(was);
    } catch (const std::exception& e) {
        zel::Log::Error(std::string("bench: cannot show ") + was + " again: " + e.what());
    }
    gEngine->GetRenderer().Invalidate();
    gLast = emscripten_get_now();
    return ms;
}

}  // extern "C"
