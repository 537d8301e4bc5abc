// The menu screen started over an archive of 11 covers (the most an add keeps) against one of 100 000
// (an archive grown outside the game): the time of the start, and the peak memory of each start measured
// of the real game started on the menu as a process of its own. The large start's peak over the small
// one's is reported against the large file's size ("extra_over_file", to stay under 3).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BenchEngine.h"
#include "engine/storage/Storage.h"
#include "game/wardrobe/Serilizer.h"

namespace {

using namespace zel;

std::string DataDirWith(int covers) {
    std::string dir = "/tmp/zel-bench-menu-" + std::to_string(covers);
    std::string path = dir + "/Saves.json";
    if (std::filesystem::exists(path)) return dir;
    std::filesystem::create_directories(dir);
    game::Serilizer s;
    s.Poze.resize(size_t(covers));
    for (int k = 0; k < covers; ++k)
        for (int i = 0; i < 21; ++i) s.Poze[size_t(k)].Vec[size_t(i)] = (k + 3 * i) % 9;
    storage::AtomicWrite(path, game::ArchiveText(s));
    return dir;
}

void StartMenu(const std::string& dir) {
    auto engine = bench::MakeHeadlessEngine(dir);
    engine->GetWorld().LoadSceneImmediate("Menu");
    engine->Step(1.0f / 24.0f);
    benchmark::DoNotOptimize(engine->GetRenderer().Stats().framesDrawn);
}

// The peak resident memory of the real game started headless on the menu over `dir`, a process of its own.
double PeakOfAStartMiB(const std::string& dir) {
    const std::string game = std::string(ZEL_ASSET_ROOT) + "/../zelvorin";
    // A forked child starts with this process's peak and resident memory, and exec keeps the larger of
    // them as the child's peak: give back free heap first, and let the child count its peak from now.
    malloc_trim(0);
    pid_t child = fork();
    if (child == 0) {
        int refs = open("/proc/self/clear_refs", O_WRONLY);
        if (refs >= 0) {
            (void)!write(refs, "5", 1);
            close(refs);
        }
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execl(game.c_str(), game.c_str(), "--headless", "--scene", "Menu", "--frames", "2", "--data-dir", dir.c_str(),
              "--pictures-dir", "/tmp/zel-bench-pictures", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_MenuStartWithArchive(benchmark::State& state) {
    const int covers = int(state.range(0));
    const std::string dir = DataDirWith(covers);
    const double fileMiB = double(std::filesystem::file_size(dir + "/Saves.json")) / (1024.0 * 1024.0);
    const double peak = PeakOfAStartMiB(dir);
    const double small = covers > 11 ? PeakOfAStartMiB(DataDirWith(11)) : peak;
    for (auto _ : state) StartMenu(dir);
    state.counters["file_MiB"] = fileMiB;
    state.counters["game_peak_MiB"] = peak;
    if (covers > 11) state.counters["extra_over_file"] = (peak - small) / fileMiB;
}
BENCHMARK(BM_MenuStartWithArchive)->Arg(11)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
