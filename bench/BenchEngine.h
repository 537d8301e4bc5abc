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

// The real game in a window of w x h on the X display (null, with the reason logged, when none opens).
inline std::unique_ptr<Engine> MakeWindowEngine(int w, int h, WindowPath path,
                                                const std::string& dataDir = "/tmp/zel-bench-data");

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

inline std::unique_ptr<Engine> MakeWindowEngine(int w, int h, WindowPath path, const std::string& dataDir) {
    // The headless benchmarks of the same run ask for the dummy driver; a window wants the display's.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetConsole(false);
    auto& reg = ComponentRegistry::Global();
    game::RegisterAll(reg);
    app::RegisterSample(reg);
    reg.ResetAllStatics();
    EngineOptions opt;
    opt.video = EngineOptions::Video::Window;
    opt.windowPath = path;
    opt.windowWidth = w;
    opt.windowHeight = h;
    opt.assetRoot = ZEL_ASSET_ROOT;
    opt.dataDir = dataDir;
    std::unique_ptr<Engine> engine;
    try {
        engine = std::make_unique<Engine>(reg, opt);
    } catch (const std::exception&) {
        return nullptr;
    }
    engine->GetWorld().LoadBuildList();
    return engine;
}

}  // namespace zel::bench
