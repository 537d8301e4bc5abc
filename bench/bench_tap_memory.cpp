// A long tapping session on every screen: 10 000 taps on the buttons of the menu, the dress-up screen, the
// photo shoot and the cover editor (2 500 each, the screen loaded again whenever a tap leaves it), against
// the memory the process holds once each screen and its overlays have been seen (the first 500 taps of
// each screen). Target: flat, the growth after the first visits a few MiB at most.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/App.h"
#include "engine/scene/Layout.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace {

using namespace zel;

double ResidentMiB() { return double(bench::StatusKiB("VmRSS:")) / 1024.0; }

// The centres of the buttons a finger could press now.
std::vector<std::pair<int, int>> Buttons(Engine& e) {
    std::vector<std::pair<int, int>> out;
    e.GetWorld().ForEachNode([&](Node* n) {
        auto* b = n->GetComponent<Button>();
        if (!b || !b->interactable || !b->IsEnabled() || !n->ActiveInHierarchy()) return;
        IRect r = CanvasRect(n, &e.GetResources());
        if (!r.Empty()) out.emplace_back(r.x + r.w / 2, r.y + r.h / 2);
    });
    return out;
}

void BM_TapSessionMemory(benchmark::State& state) {
    auto engine = bench::MakeHeadlessEngine("/tmp/zel-bench-taps");
    if (!engine) {
        state.SkipWithError("no engine");
        return;
    }
    const float dt = 1.0f / 24.0f;
    std::mt19937 rng(7);
    double firstVisits = 0, end = 0, peak = 0;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            for (const char* scene : {"Menu", "Dressup", "Photo", "Cover"}) {
                engine->GetWorld().LoadSceneImmediate(scene);
                for (int i = 0; i < 6; ++i) engine->Step(dt);
                // The first round sees each screen 500 taps long; the second taps 2000 more on each.
                const int taps = round == 0 ? 500 : 2000;
                for (int t = 0; t < taps; ++t) {
                    if (engine->GetWorld().SceneName() != scene || Application::QuitRequested()) {
                        Application::ResetQuit();
                        engine->GetWorld().LoadSceneImmediate(scene);
                        engine->Step(dt);
                    }
                    auto buttons = Buttons(*engine);
                    if (buttons.empty()) {
                        engine->Step(dt);
                        continue;
                    }
                    auto [x, y] = buttons[rng() % buttons.size()];
                    Input::QueueTap(x, y);
                    for (int f = 1 + int(rng() % 4); f > 0; --f) engine->Step(dt);
                    const double now = ResidentMiB();
                    if (now > peak) peak = now;
                }
            }
            if (round == 0) firstVisits = peak;
        }
        end = ResidentMiB();
    }
    state.counters["first_visits_peak_MiB"] = firstVisits;
    state.counters["session_peak_MiB"] = peak;
    state.counters["end_MiB"] = end;
    state.counters["growth_MiB"] = peak - firstVisits;  // target: a few MiB at most
    state.counters["cached_MiB"] = double(engine->GetResources().CachedBytes()) / (1 << 20);
}
BENCHMARK(BM_TapSessionMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
