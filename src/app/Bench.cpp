#include "app/Bench.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"

namespace zel::app {

double BenchFrames(Engine& engine, const std::string& scene, int frames, bool shown) {
    const float dt = 1.0f / 24.0f;
    try {
        engine.GetWorld().LoadSceneImmediate(scene);
    } catch (const std::exception& e) {
        Log::Error(std::string("bench: ") + e.what());
        return -1;
    }
    // A window shows nothing while measuring, unless asked: the drawing alone is timed, as on a headless
    // canvas.
    engine.SetPresenting(shown);
    for (int i = 0; i < kBenchSettleFrames; ++i) engine.Step(dt);
    using Clock = std::chrono::steady_clock;
    Clock::duration total{};
    for (int i = 0; i < frames; ++i) {
        engine.GetRenderer().Invalidate();
        auto start = Clock::now();
        engine.Step(dt);
        total += Clock::now() - start;
    }
    engine.SetPresenting(true);
    return frames > 0 ? std::chrono::duration<double, std::milli>(total).count() / frames : 0.0;
}

}  // namespace zel::app
