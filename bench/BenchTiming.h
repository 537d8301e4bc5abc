#pragma once
// Timing helpers for benchmarks that measure their baseline in the same run.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace zel::bench {

// Median time of one call, in seconds.
inline double Median(const std::function<void()>& fn, int reps) {
    std::vector<double> t;
    for (int i = 0; i < reps; ++i) {
        auto a = std::chrono::steady_clock::now();
        fn();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

}  // namespace zel::bench
