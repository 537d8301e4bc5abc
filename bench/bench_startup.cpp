// Start to the first drawn frame of the sample scene, each start in a fresh process of its own (so its
// time includes nothing warmed up by an earlier start, and its peak memory is the start's own, not the
// benchmark program's): headless, and in a window through the window surface and through the GL renderer
// against the headless start of the same run. Also decoding the scene's pictures alone.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "app/SampleDemo.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/storage/Storage.h"
#include "game/GameRegistry.h"
#include "pngio/Png.h"

extern char** environ;

namespace zel::bench {

namespace {
// This process's peak resident memory since it started this program, in KiB. (The peak that wait4 reports
// for a child starts from its parent's: Linux carries the memory of the process before exec into it.)
long PeakKiB() { return StatusKiB("VmHWM:"); }
}  // namespace

// One start, in this process: prints the seconds from making the engine to the first frame shown, and the
// process's peak memory then.
int RunStartChild(const char* mode) {
    const std::string m = mode;
    if (m != "headless" && m != "surface" && m != "gl") return 2;
    setenv("SDL_VIDEODRIVER", m == "headless" ? "dummy" : "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetConsole(false);
    auto& reg = ComponentRegistry::Global();
    game::RegisterAll(reg);
    app::RegisterSample(reg);
    EngineOptions opt;
    opt.video = m == "headless" ? EngineOptions::Video::Headless : EngineOptions::Video::Window;
    opt.windowPath = m == "gl" ? WindowPath::Gl : WindowPath::Surface;
    // As the game opens it.
    opt.openWindowAhead = true;
    opt.assetRoot = ZEL_ASSET_ROOT;
    opt.dataDir = "/tmp/zel-bench-data";
    auto start = std::chrono::steady_clock::now();
    try {
        Engine engine(reg, opt);
        engine.GetWorld().LoadBuildList();
        engine.GetWorld().LoadSceneImmediate("Sample");
        engine.Step(1.0f / 24.0f);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (engine.GetRenderer().Stats().framesDrawn != 1) return 3;
        std::printf("%.9f %ld\n", s, PeakKiB());
        std::fflush(stdout);
    } catch (const std::exception&) {
        return 4;
    }
    return 0;
}

}  // namespace zel::bench

namespace {

struct Start {
    bool ok = false;
    double seconds = 0;
    double peakMiB = 0;
};

// Runs this program again as one start; its own time and its process's peak resident memory.
Start RunStart(const char* mode) {
    Start out;
    int fds[2];
    if (pipe(fds) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), const_cast<char*>("--start-child"), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while (rc == 0 && (n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    close(fds[0]);
    if (rc != 0) return out;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return out;
    char* rest = nullptr;
    out.seconds = std::strtod(text.c_str(), &rest);
    out.peakMiB = std::strtod(rest, nullptr) / 1024.0;
    out.ok = out.seconds > 0 && out.peakMiB > 0;
    return out;
}

double MedianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Starts in `mode`, one per iteration (the time is the start's own); peak memory the median of the starts.
bool Starts(benchmark::State& state, const char* mode, std::vector<double>& times, std::vector<double>& peaks) {
    for (auto _ : state) {
        Start s = RunStart(mode);
        if (!s.ok) {
            state.SkipWithError(
                (std::string("the ") + mode + " start failed (for a window: run under xvfb-run)").c_str());
            return false;
        }
        state.SetIterationTime(s.seconds);
        times.push_back(s.seconds);
        peaks.push_back(s.peakMiB);
    }
    return true;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    std::vector<double> times, peaks;
    if (!Starts(state, "headless", times, peaks)) return;
    state.counters["peak_MiB"] = MedianOf(peaks);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Baseline: the headless start, measured again in this benchmark.
void BM_Window_StartToFirstFrame(benchmark::State& state) {
    const char* mode = state.range(0) ? "gl" : "surface";
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    // This program stays connected to the display while the starts come and go, as a desktop's other
    // programs do: a virtual X server left with no client resets itself, and the next start would wait.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    struct Connected {
        bool on = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ~Connected() {
            if (on) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    } connected;
    // Each window start follows a headless start of its own, so a machine that gets busier or quieter
    // during the run moves both alike.
    std::vector<double> baseTimes, basePeaks, times, peaks;
    for (auto _ : state) {
        Start b = RunStart("headless");
        Start s = RunStart(mode);
        if (!b.ok || !s.ok) {
            state.SkipWithError(b.ok ? "the window start failed" : "the headless start failed");
            return;
        }
        state.SetIterationTime(s.seconds);
        baseTimes.push_back(b.seconds);
        basePeaks.push_back(b.peakMiB);
        times.push_back(s.seconds);
        peaks.push_back(s.peakMiB);
    }
    const double base = MedianOf(baseTimes), basePeak = MedianOf(basePeaks);
    state.counters["headless_ms"] = base * 1e3;
    state.counters["x_headless"] = MedianOf(times) / base;  // target: at most 1.3
    state.counters["peak_MiB"] = MedianOf(peaks);
    state.counters["headless_peak_MiB"] = basePeak;
    state.counters["x_headless_peak"] = MedianOf(peaks) / basePeak;  // target: at most 1.5
    state.SetLabel(mode);
}
BENCHMARK(BM_Window_StartToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Baseline: decoding the scene's pictures with the PNG decoder and nothing else.
void BM_Baseline_DecodeSamplePictures(benchmark::State& state) {
    const char* paths[] = {"Sprites/ui/bg-menu",    "Sprites/ui/btn-next",
                           "Sprites/ui/btn-camera", "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers1",
                           "Sprites/ui/hint-box",   "Sprites/efecte/sparkle2"};
    for (auto _ : state) {
        for (const char* p : paths) {
            std::string file = zel::storage::Join(ZEL_ASSET_ROOT, std::string(p) + ".png");
            auto im = zel::png::DecodeFile(file, zel::png::Layout::NativeArgb);
            benchmark::DoNotOptimize(im.ok());
            if (im) benchmark::DoNotOptimize(im->pixels.data());
        }
    }
}
BENCHMARK(BM_Baseline_DecodeSamplePictures)->Unit(benchmark::kMillisecond);

}  // namespace
