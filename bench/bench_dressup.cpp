// The dress-up screen's costs on the headless software canvas, each against a baseline measured in the
// same run: a tap on an item button to its redrawn frame, with the picture not yet loaded and with it
// cached, against a tap that changes no picture; an undo (Ctrl+Z) of an item tap against the tap itself;
// the screen's full redraw and its idle frame.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/SampleDemo.h"
#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/GameRegistry.h"
#include "game/dressup/SelectMenuScript.h"

namespace {

constexpr float kDt = 1.0f / 24.0f;
const std::string kStrip = "Canvas/ItemPanel/StripBox/Strip/";

struct Screen {
    std::unique_ptr<zel::Engine> engine;
    Screen() {
        engine = zel::bench::MakeHeadlessEngine();
        engine->GetWorld().LoadSceneImmediate("Dressup");
        // Settle: first frames drawn, the dress tab chosen, no sparkle still flying.
        Frames(4);
        zel::game::SelectMenuScript::CurrentMenu = 3;
        Frames(48);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(kDt);
    }
    // A finger tap at the centre of a node, and the frame that answers it.
    void Tap(const std::string& path) {
        zel::Node* n = engine->GetWorld().FindAny(path);
        zel::IRect r = zel::CanvasRect(n, &engine->GetResources());
        zel::Input::QueueTap(r.x + r.w / 2, r.y + r.h / 2);
        engine->Step(kDt);
    }
    void Key(zel::Input::Key k) {
        zel::Input::QueueKey(k);
        engine->Step(kDt);
    }
    // Out of the timing: the item buttons' cooldown runs out and the sparkles land.
    void Settle(benchmark::State& state, int frames = 24) {
        state.PauseTiming();
        Frames(frames);
        state.ResumeTiming();
    }
};

// Baseline: a tap on the backdrop, which reaches no button and changes no picture.
void BM_Baseline_TapChangingNothing(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.Tap("Canvas/Backdrop");
        s.Settle(state);
    }
}
BENCHMARK(BM_Baseline_TapChangingNothing)->Unit(benchmark::kMillisecond);

// Dresses 5 and 6 taken in turn: each tap puts a dress on, with both pictures already decoded.
void BM_TapItemCached(benchmark::State& state) {
    Screen s;
    s.Tap(kStrip + "Item6");
    s.Frames(24);
    int k = 0;
    double pixels = 0;
    for (auto _ : state) {
        s.Tap(kStrip + (k++ % 2 ? "Item6" : "Item5"));
        pixels += static_cast<double>(s.engine->GetRenderer().Stats().pixelsDrawn);
        s.Settle(state);
    }
    state.counters["pixels_per_tap"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TapItemCached)->Unit(benchmark::kMillisecond);

// The same taps with the picture cache emptied before each: the dress is decoded from its file.
void BM_TapItemNotYetLoaded(benchmark::State& state) {
    Screen s;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.engine->GetResources().ClearCache();
        s.engine->GetRenderer().Invalidate();
        s.Frames(1);
        state.ResumeTiming();
        s.Tap(kStrip + (k++ % 2 ? "Item6" : "Item5"));
        s.Settle(state);
    }
}
BENCHMARK(BM_TapItemNotYetLoaded)->Unit(benchmark::kMillisecond);

// Taking a tap back against making it: each iteration puts dress 5 on and takes it back with Ctrl+Z, and
// only one of the two is timed. Every sparkle lands in between (kLanded frames), so each measured frame
// draws only what the tap or the undo changed.
constexpr int kLanded = 96;

void BM_Baseline_ItemTapUndone(benchmark::State& state) {
    Screen s;
    double pixels = 0;
    for (auto _ : state) {
        s.Tap(kStrip + "Item5");
        pixels += static_cast<double>(s.engine->GetRenderer().Stats().pixelsDrawn);
        s.Settle(state, kLanded);
        state.PauseTiming();
        s.Key(zel::Input::Key::Undo);
        s.Frames(kLanded);
        state.ResumeTiming();
    }
    state.counters["pixels_per_tap"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Baseline_ItemTapUndone)->Unit(benchmark::kMillisecond);

// The undo: the records put back and the girl, tabs, strip and buttons drawn again.
void BM_UndoOfItemTap(benchmark::State& state) {
    Screen s;
    double pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.Tap(kStrip + "Item5");
        s.Frames(kLanded);
        state.ResumeTiming();
        s.Key(zel::Input::Key::Undo);
        pixels += static_cast<double>(s.engine->GetRenderer().Stats().pixelsDrawn);
        s.Settle(state, kLanded);
    }
    state.counters["pixels_per_undo"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UndoOfItemTap)->Unit(benchmark::kMillisecond);

// The whole dress-up screen drawn again, and the idle frame after it (nothing visible changed).
void BM_DressupFullRedraw(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.engine->GetRenderer().Invalidate();
        s.engine->Step(kDt);
    }
}
BENCHMARK(BM_DressupFullRedraw)->Unit(benchmark::kMillisecond);

void BM_DressupIdleFrame(benchmark::State& state) {
    Screen s;
    const int64_t before = s.engine->GetRenderer().Stats().framesUnchanged;
    int64_t frames = 0;
    for (auto _ : state) {
        s.engine->Step(kDt);
        ++frames;
    }
    state.counters["pixels_last"] = static_cast<double>(s.engine->GetRenderer().Stats().pixelsDrawn);
    // Of the frames, those in which nothing drawn had changed (the blink and the greeting are the others).
    const int64_t unchanged = s.engine->GetRenderer().Stats().framesUnchanged - before;
    state.counters["unchanged_share"] = frames > 0 ? double(unchanged) / double(frames) : 0;
}
BENCHMARK(BM_DressupIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
