#pragma once
// One shared uniform generator, seedable so any run can be replayed.
#include <cstdint>
#include <random>

namespace zel {

class Random {
public:
    static void Seed(uint64_t seed) { Gen().seed(seed); }
    // Whole number from a to b, both ends included.
    static int Range(int a, int b) { return std::uniform_int_distribution<int>(a, b)(Gen()); }
    // Real number from the continuous range [a, b).
    static float Range(float a, float b) { return std::uniform_real_distribution<float>(a, b)(Gen()); }
    static std::mt19937_64& Gen() {
        static std::mt19937_64 gen(20261223u);
        return gen;
    }
};

}  // namespace zel
