#pragma once
// The real game, headless (software canvas, recorded sound), for benchmarks that drive its screens.
#include <cstdlib>
#include <memory>
#include <string>

#include "app/SampleDemo.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "game/GameRegistry.h"

namespace zel::bench {

inline std::unique_ptr<Engine> MakeHeadlessEngine(const std::string& dataDir = "/tmp/zel-bench-data") {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetConsole(false);
    auto& reg = ComponentRegistry::Global();
    game::RegisterAll(reg);
    app::RegisterSample(reg);
    reg.ResetAllStatics();
    EngineOptions opt;
    opt.video = EngineOptions::Video::Headless;
    opt.assetRoot = ZEL_ASSET_ROOT;
    opt.dataDir = dataDir;
    auto engine = std::make_unique<Engine>(reg, opt);
    engine->GetWorld().LoadBuildList();
    return engine;
}

}  // namespace zel::bench
