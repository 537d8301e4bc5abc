// The benchmark program. Run as `zel_bench --start-child MODE`, it is instead one start of the game for
// the start-up benchmarks (bench_startup.cpp), measured in a process of its own.
#include <benchmark/benchmark.h>

#include <cstring>

namespace zel::bench {
int RunStartChild(const char* mode);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--start-child") == 0) return zel::bench::RunStartChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
