// Peak memory of reading archive files of about 1, 12.5 and 50 MB (the archive reader straight from the
// file, as the shelf and every store read it), each read in a forked child that counts its own peak from
// the moment before the read. Reported: the growth of the peak over the resident memory before the read,
// in MiB and against the file's size ("peak_over_file", to stay under 3). A file past the reader's bound
// (16 MiB) is refused from its size, unread, so the 50 MB row costs next to nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/wardrobe/Serilizer.h"

namespace {

using namespace zel;

// An archive file of about `mb` megabytes (covers with one- and two-digit values, as stored ones have).
std::string ArchiveOfMegabytes(double mb) {
    std::string path = "/tmp/zel-bench-archive-" + std::to_string(int(mb * 10)) + ".json";
    if (std::filesystem::exists(path)) return path;
    const size_t want = size_t(mb * 1000 * 1000);
    std::string text = "{\"Poze\":[";
    for (size_t k = 0; text.size() < want; ++k) {
        if (k) text += ',';
        text += "{\"Vec\":[";
        for (size_t i = 0; i < 21; ++i) {
            if (i) text += ',';
            text += std::to_string((k * 7 + i * 3) % (i == 1 ? 12 : 9));
        }
        text += "]}";
    }
    text += "]}";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

long StatusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
    return -1;
}

// The peak growth in bytes of one read of `path` in a child process, or -1.
long PeakGrowthOfARead(const std::string& path, long& covers, uint64_t bound) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    malloc_trim(0);
    pid_t child = fork();
    if (child == 0) {
        close(pipefd[0]);
        // One small read first: the reader's code and the allocator's first pages are not the file's cost.
        (void)game::ReadArchiveFile(ArchiveOfMegabytes(0.1), bound);
        int refs = open("/proc/self/clear_refs", O_WRONLY);
        if (refs >= 0) {
            (void)!write(refs, "5", 1);
            close(refs);
        }
        const long before = StatusKiB("VmRSS:");
        auto read = game::ReadArchiveFile(path, bound);
        const long peak = StatusKiB("VmHWM:");
        long out[2] = {(peak - before) * 1024, read ? long(read->Poze.size()) : -1};
        (void)!write(pipefd[1], out, sizeof out);
        _exit(0);
    }
    close(pipefd[1]);
    long got[2] = {-1, -1};
    (void)!read(pipefd[0], got, sizeof got);
    close(pipefd[0]);
    int st = 0;
    waitpid(child, &st, 0);
    covers = got[1];
    return got[0];
}

// range(1) 1: without the size bound, to show what the reader itself costs at a size the game refuses.
void BM_ArchiveReadPeakMemory(benchmark::State& state) {
    const double mb = double(state.range(0)) / 10.0;
    const uint64_t bound = state.range(1) ? UINT64_MAX : game::kMaxArchiveBytes;
    const std::string path = ArchiveOfMegabytes(mb);
    const double size = double(std::filesystem::file_size(path));
    long growth = 0, covers = 0;
    for (auto _ : state) growth = PeakGrowthOfARead(path, covers, bound);
    state.counters["file_MB"] = size / 1e6;
    state.counters["covers_read"] = double(covers);
    state.counters["peak_growth_MiB"] = double(growth) / (1 << 20);
    state.counters["peak_over_file"] = double(growth) / size;
}

}  // namespace

BENCHMARK(BM_ArchiveReadPeakMemory)
    ->Args({10, 0})
    ->Args({125, 0})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
