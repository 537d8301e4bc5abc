#pragma once
// The real game, headless (software canvas, recorded sound) or in a window, for benchmarks that drive
// its screens.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/SampleDemo.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "game/GameRegistry.h"

namespace zel::bench {

// A line of this process's /proc/self/status in KiB ("VmHWM:" the peak resident memory since the program
// started, "VmRSS:" the resident memory now); 0 when it cannot be read.
inline long StatusKiB(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kib = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0) kib = std::strtol(line + n, nullptr, 10);
    std::fclose(f);
    return kib;
}

// The SDL video driver follows opt.video; null when the engine cannot start (no window could be opened).
inline std::unique_ptr<Engine> MakeEngine(EngineOptions opt, const std::string& dataDir) {
    // The headless benchmarks of a run ask for the dummy driver; a window wants the display's.
    setenv("SDL_VIDEODRIVER", opt.video == EngineOptions::Video::Window ? "x11" : "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetConsole(false);
    auto& reg = ComponentRegistry::Global();
    game::RegisterAll(reg);
    app::RegisterSample(reg);
    reg.ResetAllStatics();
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

inline std::unique_ptr<Engine> MakeHeadlessEngine(const std::string& dataDir = "/tmp/zel-bench-data") {
    EngineOptions opt;
    opt.video = EngineOptions::Video::Headless;
    return MakeEngine(opt, dataDir);
}

// The real game in a w x h window on the X display.
inline std::unique_ptr<Engine> MakeWindowEngine(int w, int h, WindowPath path,
                                                const std::string& dataDir = "/tmp/zel-bench-data") {
    EngineOptions opt;
    opt.video = EngineOptions::Video::Window;
    opt.windowPath = path;
    opt.windowWidth = w;
    opt.windowHeight = h;
    return MakeEngine(opt, dataDir);
}

}  // namespace zel::bench
