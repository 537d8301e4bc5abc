// The photo screen: a tap on a decor layer button to the frame that shows the new walls, against a tap
// on the screen's empty background that changes nothing, both through the same input path and the
// headless software renderer in the same run.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/SampleDemo.h"
#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/GameRegistry.h"
#include "game/wardrobe/CharacterInit.h"

namespace {

using namespace zel;

struct PhotoScreen {
    std::unique_ptr<Engine> engine;

    PhotoScreen() {
        engine = bench::MakeHeadlessEngine();
        // The records the start screen fills, and a dressed girl.
        for (int i = 0; i < 5; ++i) game::CharacterInit::ResetChar(i);
        auto& row = game::CharacterInit::Current().IDP[0];
        row[3] = 4;
        row[9] = 2;
        row[14] = 3;
        engine->GetWorld().LoadSceneImmediate("Photo");
        for (int i = 0; i < 3; ++i) engine->Step(1.0f / 24.0f);
    }

    // A finger tap at the centre of the node, and the frame that follows it.
    void TapAt(int x, int y) {
        Input::QueueTap(x, y);
        engine->Step(1.0f / 24.0f);
    }
    void Centre(const std::string& path, int& x, int& y) {
        IRect r = CanvasRect(engine->GetWorld().Find(path), &engine->GetResources());
        x = r.x + r.w / 2;
        y = r.y + r.h / 2;
    }
    int64_t Frames() const { return engine->GetRenderer().Stats().framesDrawn; }
};

void BM_Baseline_TapChangingNothing(benchmark::State& state) {
    PhotoScreen s;  // one engine at a time: each run builds its own
    // Between the podium and the roll, left of the camera: only the backdrop is there.
    const int x = 150, y = 1300;
    int64_t before = s.Frames();
    for (auto _ : state) s.TapAt(x, y);
    state.counters["redrawn_frames"] = double(s.Frames() - before) / double(state.iterations());
}
BENCHMARK(BM_Baseline_TapChangingNothing)->Unit(benchmark::kMillisecond);

// A tap on one of the podium's layer buttons: every tap shows another picture, so every frame is drawn.
void TapLayerButton(benchmark::State& state, const char* button) {
    PhotoScreen s;  // one engine at a time: each run builds its own
    int x, y;
    s.Centre(button, x, y);
    int64_t before = s.Frames();
    for (auto _ : state) s.TapAt(x, y);
    state.counters["redrawn_frames"] = double(s.Frames() - before) / double(state.iterations());
}

void BM_TapWallsButtonToRedrawnFrame(benchmark::State& state) { TapLayerButton(state, "Canvas/BPereti"); }
BENCHMARK(BM_TapWallsButtonToRedrawnFrame)->Unit(benchmark::kMillisecond);

void BM_TapLightsButtonToRedrawnFrame(benchmark::State& state) { TapLayerButton(state, "Canvas/BLumini"); }
BENCHMARK(BM_TapLightsButtonToRedrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
