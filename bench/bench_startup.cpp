// Headless start to the first drawn frame of the sample scene, against decoding the same pictures alone,
// and the peak memory of the process.
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "app/SampleDemo.h"
#include "engine/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Storage.h"
#include "game/GameRegistry.h"

namespace {

void Prepare() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& reg = zel::ComponentRegistry::Global();
    zel::game::RegisterAll(reg);
    zel::app::RegisterSample(reg);
}

double PeakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        zel::EngineOptions opt;
        opt.video = zel::EngineOptions::Video::Headless;
        opt.assetRoot = ZEL_ASSET_ROOT;
        opt.dataDir = "/tmp/zel-bench-data";
        zel::Engine engine(zel::ComponentRegistry::Global(), opt);
        engine.GetWorld().LoadBuildList();
        engine.GetWorld().LoadSceneImmediate("Sample");
        engine.Step(1.0f / 24.0f);
        benchmark::DoNotOptimize(engine.GetRenderer().Stats().framesDrawn);
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

// Baseline: decoding the scene's pictures with SDL_image and nothing else.
void BM_Baseline_DecodeSamplePictures(benchmark::State& state) {
    const char* paths[] = {"Sprites/ui/bg-menu", "Sprites/ui/btn-next", "Sprites/ui/btn-camera",
                           "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers1", "Sprites/ui/hint-box", "Sprites/efecte/sparkle2"};
    for (auto _ : state) {
        for (const char* p : paths) {
            std::string file = zel::storage::Join(ZEL_ASSET_ROOT, std::string(p) + ".png");
            SDL_Surface* s = IMG_Load(file.c_str());
            benchmark::DoNotOptimize(s);
            if (s) SDL_FreeSurface(s);
        }
    }
}
BENCHMARK(BM_Baseline_DecodeSamplePictures)->Unit(benchmark::kMillisecond);

}  // namespace
