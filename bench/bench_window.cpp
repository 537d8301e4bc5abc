// The dress-up screen in a real window on the X display (run under xvfb-run with a screen of at least
// 2160x3840, see docs/ENGINE.md), through the window surface and through the GL renderer, each against a
// baseline measured in the same run:
// - a frame whose only change is the girl's blink, against a full present of the window at that size;
// - tapping item buttons, the cost of a changed frame in a 2160x3840 window against a 540x960 one;
// - the still dress-up screen in a 1080x1920 window run by the window loop itself (Engine::RunWindow,
//   every pass it makes: events, the frame, the present and the sleep): the CPU of a frame that drew
//   nothing (target: at most 20 us) and of its whole pass (with SDL's wait for events, which wakes the
//   display connection) against a pass that drew the blink. bench/idle_window.sh sets the
//   whole game's idle CPU beside another build's in one run.
// Times are the wall clock of a frame (the X server's copy included: presenting waits for it) and the
// process's CPU time.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer.h"
#include "game/dressup/CharacterBlink.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/figure/Figure.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 24.0f;
const std::string kStrip = "Canvas/ItemPanel/StripBox/Strip/";

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Cost {
    double wall = 0, cpu = 0;
};

Cost Measure(const std::function<void()>& fn) {
    double c = CpuSeconds();
    auto a = Clock::now();
    fn();
    return {std::chrono::duration<double>(Clock::now() - a).count(), CpuSeconds() - c};
}

// Everything spent over the frames, per frame.
Cost Mean(const std::vector<Cost>& v) {
    Cost sum;
    for (const Cost& c : v) sum.wall += c.wall, sum.cpu += c.cpu;
    if (!v.empty()) sum.wall /= double(v.size()), sum.cpu /= double(v.size());
    return sum;
}

Cost Median(std::vector<Cost> v) {
    if (v.empty()) return {};
    auto mid = v.begin() + long(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end(), [](const Cost& a, const Cost& b) { return a.wall < b.wall; });
    double wall = mid->wall;
    std::nth_element(v.begin(), mid, v.end(), [](const Cost& a, const Cost& b) { return a.cpu < b.cpu; });
    return {wall, mid->cpu};
}

// The dress-up screen, settled, in a window; the girl's own blinking stopped so that only the benchmark
// changes her eyes.
struct WindowScreen {
    std::unique_ptr<zel::Engine> engine;
    zel::Image* eyes = nullptr;
    bool Open(int w, int h, zel::WindowPath path) {
        engine = zel::bench::MakeWindowEngine(w, h, path);
        if (!engine) return false;
        engine->GetWorld().LoadSceneImmediate("Dressup");
        Frames(4);
        zel::game::SelectMenuScript::CurrentMenu = 3;
        Frames(48);
        zel::Node* girl = engine->GetWorld().FindAny("Canvas/Girl");
        if (auto* blink = girl->GetComponent<zel::game::CharacterBlink>()) blink->SetEnabled(false);
        eyes = zel::game::figure::LayerImage(girl, zel::game::figure::kEyes);
        if (eyes) eyes->SetSprite(zel::game::CharacterBlink::FramePath("-clipit1"));
        // Past the screen's opening animations (the greeting bubble), so that the blink is all that changes.
        Frames(240);
        return eyes != nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(kDt);
    }
    // The frame after the window was uncovered: nothing new on the canvas, the whole window shown again.
    void FullPresent() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        e.window.windowID = SDL_GetWindowID(engine->GetRenderer().Window());
        SDL_PushEvent(&e);
        SDL_FlushEvent(SDL_WINDOWEVENT);
        engine->Step(kDt);
    }
    void Blink() {
        eyes->SetEnabled(!eyes->IsEnabled());
        engine->Step(kDt);
    }
    void Tap(const std::string& path) {
        zel::Node* n = engine->GetWorld().FindAny(path);
        zel::IRect r = zel::CanvasRect(n, &engine->GetResources());
        zel::Input::QueueTap(r.x + r.w / 2, r.y + r.h / 2);
    }
    // Taps on dresses 5 and 6 in turn, each followed by the frames of its sparkles: the cost of each frame
    // that changed anything.
    std::vector<Cost> TapFrames(int taps, int& k) {
        std::vector<Cost> out;
        for (int t = 0; t < taps; ++t) {
            Tap(kStrip + (k++ % 2 ? "Item6" : "Item5"));
            for (int f = 0; f < 24; ++f) {
                Cost c = Measure([&] { engine->Step(kDt); });
                if (engine->GetRenderer().Stats().pixelsDrawn > 0) out.push_back(c);
            }
        }
        return out;
    }
};

const char* PathName(zel::WindowPath p) { return p == zel::WindowPath::Gl ? "gl" : "surface"; }

bool Open(benchmark::State& state, WindowScreen& s, int w, int h, zel::WindowPath path) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: run under xvfb-run");
        return false;
    }
    if (!s.Open(w, h, path) || s.engine->GetRenderer().Path() != path) {
        state.SkipWithError((std::string("no ") + PathName(path) + " window").c_str());
        return false;
    }
    int ww = 0, wh = 0;
    s.engine->GetRenderer().WindowSize(ww, wh);
    if (ww != w || wh != h) {
        state.SkipWithError("the window did not get its size (is the X screen at least 2160x3840?)");
        return false;
    }
    return true;
}

void BM_Window_BlinkFrame(benchmark::State& state) {
    const auto path = zel::WindowPath(state.range(0));
    WindowScreen s;
    if (!Open(state, s, 2160, 3840, path)) return;
    std::vector<Cost> full;
    for (int i = 0; i < 15; ++i) full.push_back(Measure([&] { s.FullPresent(); }));
    const Cost base = Median(full);
    std::vector<Cost> blinks;
    std::vector<double> pixels;
    for (auto _ : state) {
        blinks.push_back(Measure([&] { s.Blink(); }));
        pixels.push_back(double(s.engine->GetRenderer().Stats().pixelsDrawn));
    }
    const Cost ours = Median(blinks);
    std::sort(pixels.begin(), pixels.end());
    state.counters["canvas_pixels"] = pixels.empty() ? 0 : pixels[pixels.size() / 2];  // of the blink frames
    state.counters["full_ms"] = base.wall * 1e3;
    state.counters["full_cpu_ms"] = base.cpu * 1e3;
    state.counters["blink_ms"] = ours.wall * 1e3;
    state.counters["x_full"] = ours.wall / base.wall;  // target: at most 0.05
    state.counters["x_full_cpu"] = ours.cpu / base.cpu;
    state.SetLabel(PathName(path));
}
BENCHMARK(BM_Window_BlinkFrame)
    ->Arg(int(zel::WindowPath::Surface))
    ->Arg(int(zel::WindowPath::Gl))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Window_TapItemLargeAgainstSmall(benchmark::State& state) {
    const auto path = zel::WindowPath(state.range(0));
    std::vector<Cost> small;
    int k = 0;
    {
        WindowScreen s;
        if (!Open(state, s, 540, 960, path)) return;
        s.TapFrames(2, k);
        small = s.TapFrames(12, k);
    }
    WindowScreen s;
    if (!Open(state, s, 2160, 3840, path)) return;
    s.TapFrames(2, k);
    std::vector<Cost> large;
    for (auto _ : state) {
        auto f = s.TapFrames(1, k);
        large.insert(large.end(), f.begin(), f.end());
    }
    // Per changed frame: all the frames' time over their number (most are a few sparkles, some a dress).
    const Cost a = Mean(small), b = Mean(large);
    state.counters["changed_frames"] = double(large.size());
    state.counters["small_cpu_ms"] = a.cpu * 1e3;
    state.counters["large_cpu_ms"] = b.cpu * 1e3;
    state.counters["small_ms"] = a.wall * 1e3;
    state.counters["large_ms"] = b.wall * 1e3;
    state.counters["x_small_cpu"] = b.cpu / a.cpu;  // target: at most 1.5
    state.counters["x_small"] = b.wall / a.wall;
    state.counters["x_small_cpu_median"] = Median(large).cpu / Median(small).cpu;
    state.SetLabel(PathName(path));
}
BENCHMARK(BM_Window_TapItemLargeAgainstSmall)
    ->Arg(int(zel::WindowPath::Surface))
    ->Arg(int(zel::WindowPath::Gl))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(12);

// The window loop on the still dress-up screen (the girl blinks on her own): the thread CPU of each pass,
// over 6 s a round (a blink falls due every 5 to 8 s). A pass lasts from one frame to the next; one that
// sleeps through still time lasts until the next blink step. Reported: the median pass that drew nothing
// and the one that drew, the passes per second (24 would be a frame at every frame time) and the CPU per
// second of the whole stretch.
void BM_Window_IdleLoopPass(benchmark::State& state) {
    WindowScreen s;
    if (!Open(state, s, 1080, 1920, zel::WindowPath::Surface)) return;
    zel::Node* girl = s.engine->GetWorld().FindAny("Canvas/Girl");
    if (auto* blink = girl->GetComponent<zel::game::CharacterBlink>()) blink->SetEnabled(true);
    std::vector<double> still, drawn, stillFrame;
    double cpu = 0, seconds = 0;
    size_t passes = 0;
    for (auto _ : state) {
        std::vector<zel::Engine::LoopPass> log;
        s.engine->RunWindow(144, &log);
        for (const auto& p : log) {
            (p.drew ? drawn : still).push_back(p.cpuMicros);
            if (!p.drew) stillFrame.push_back(p.frameCpuMicros);
            cpu += p.cpuMicros;
            seconds += p.seconds;
        }
        passes += log.size();
    }
    const auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["still_frame_us"] = median(stillFrame);  // target: at most 20
    state.counters["still_pass_us"] = median(still);
    state.counters["drawn_pass_us"] = median(drawn);
    state.counters["still_passes"] = double(still.size());
    state.counters["passes_per_s"] = seconds > 0 ? double(passes) / seconds : 0;
    state.counters["cpu_ms_per_s"] = seconds > 0 ? cpu / seconds / 1e3 : 0;
}
BENCHMARK(BM_Window_IdleLoopPass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
