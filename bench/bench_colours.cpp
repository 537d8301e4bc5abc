// Colourways, each against a baseline measured in the same run: a colour tap to its drawn frame against an
// item tap (the picture not yet decoded, and decoded already); the decoded memory of a dressed girl on the
// dress-up screen in colourways against the same girl in her own colours (the pictures the game loaded
// before colourways); and the art pack's bytes against the baseline build's pack (ZEL_BASELINE_ASSETS,
// by default /work/base/build/release/assets), whole and for the dress-up pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchEngine.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/dressup/SelectMenuScript.h"
#include "game/wardrobe/CharacterInit.h"

namespace {

constexpr float kDt = 1.0f / 24.0f;
const std::string kStrip = "Canvas/ItemPanel/StripBox/Strip/";
const std::string kSwatch = "Canvas/Colours/Row/Swatch";

struct Screen {
    std::unique_ptr<zel::Engine> engine;
    Screen() {
        engine = zel::bench::MakeHeadlessEngine();
        engine->GetWorld().LoadSceneImmediate("Dressup");
        Frames(4);
        // The dress tab, dress 5 on, every sparkle landed.
        Tap("Canvas/TabView/Tabs/Tab3");
        Tap(kStrip + "Item5");
        Frames(48);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(kDt);
    }
    void Tap(const std::string& path) {
        zel::Node* n = engine->GetWorld().FindAny(path);
        zel::IRect r = zel::CanvasRect(n, &engine->GetResources());
        zel::Input::QueueTap(r.x + r.w / 2, r.y + r.h / 2);
        engine->Step(kDt);
    }
    // Out of the timing: the picture cache emptied (when asked) and the screen drawn again from files, the
    // item buttons' cooldown run out and the sparkles landed.
    void Prepare(benchmark::State& state, bool emptyCache) {
        state.PauseTiming();
        Frames(24);
        if (emptyCache) {
            engine->GetResources().ClearCache();
            engine->GetRenderer().Invalidate();
            Frames(1);
        }
        state.ResumeTiming();
    }
};

// Baseline: dresses 5 and 6 in turn, each decoded from its file at the tap (or already decoded).
void ItemTaps(benchmark::State& state, bool emptyCache) {
    Screen s;
    int k = 0;
    for (auto _ : state) {
        s.Prepare(state, emptyCache);
        s.Tap(kStrip + (k++ % 2 ? "Item5" : "Item6"));
    }
}
void BM_Baseline_ItemTapNotYetLoaded(benchmark::State& state) { ItemTaps(state, true); }
void BM_Baseline_ItemTapCached(benchmark::State& state) { ItemTaps(state, false); }
BENCHMARK(BM_Baseline_ItemTapNotYetLoaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ItemTapCached)->Unit(benchmark::kMillisecond);

// Dress 5's fourth and fifth colours in turn: the picture, its weight map and table read and recoloured
// at the tap (or the colourway already decoded).
void ColourTaps(benchmark::State& state, bool emptyCache) {
    Screen s;
    int k = 0;
    for (auto _ : state) {
        s.Prepare(state, emptyCache);
        s.Tap(kSwatch + (k++ % 2 ? "4" : "5"));
    }
}
void BM_ColourTapNotYetLoaded(benchmark::State& state) { ColourTaps(state, true); }
void BM_ColourTapCached(benchmark::State& state) { ColourTaps(state, false); }
BENCHMARK(BM_ColourTapNotYetLoaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourTapCached)->Unit(benchmark::kMillisecond);

// The decoded pictures of the dress-up screen with a girl dressed in eight categories, counted from an
// empty cache: in her own colours (the baseline) and with every garment in a colourway.
void DressedGirl(benchmark::State& state, int way) {
    Screen s;
    zel::game::TCharacter& girl = zel::game::CharacterInit::Current();
    const int items[12] = {0, 3, 4, 5, 0, 0, 0, 0, 2, 6, 7, 8};
    for (int c = 1; c <= 11; ++c) {
        girl.IDP[0][c] = items[c];
        girl.COL[0][c - 1] = way;
    }
    double bytes = 0;
    for (auto _ : state) {
        s.engine->GetWorld().LoadSceneImmediate("Dressup");
        s.engine->GetResources().ClearCache();
        s.engine->GetRenderer().Invalidate();
        s.Frames(2);
        bytes = static_cast<double>(s.engine->GetResources().CachedBytes());
    }
    state.counters["decoded_MiB"] = bytes / (1 << 20);
}
void BM_Baseline_DressedGirlOwnColoursMemory(benchmark::State& state) { DressedGirl(state, 0); }
void BM_DressedGirlInColourwaysMemory(benchmark::State& state) { DressedGirl(state, 3); }
BENCHMARK(BM_Baseline_DressedGirlOwnColoursMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DressedGirlInColourwaysMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// Bytes of the files under `root` (under `sub` when given).
double TreeBytes(const std::string& root, const std::string& sub = "") {
    namespace fs = std::filesystem;
    std::error_code ec;
    double total = 0;
    const fs::path top = sub.empty() ? fs::path(root) : fs::path(root) / sub;
    for (fs::recursive_directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) total += static_cast<double>(it->file_size(ec));
    return total;
}

const char* BaselineAssets() {
    const char* env = std::getenv("ZEL_BASELINE_ASSETS");
    return env && *env ? env : "/work/base/build/release/assets";
}

void PackBytes(benchmark::State& state, const std::string& root) {
    double all = 0, dressup = 0;
    for (auto _ : state) {
        all = TreeBytes(root);
        dressup = TreeBytes(root, "Sprites/ELEMENTE JOC") + TreeBytes(root, "Sprites/PREZENTARE ELEMENTE");
    }
    state.counters["pack_MiB"] = all / (1 << 20);
    state.counters["wardrobe_MiB"] = dressup / (1 << 20);
}
void BM_Baseline_PackBytes(benchmark::State& state) { PackBytes(state, BaselineAssets()); }
void BM_PackBytes(benchmark::State& state) { PackBytes(state, ZEL_ASSET_ROOT); }
BENCHMARK(BM_Baseline_PackBytes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PackBytes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
