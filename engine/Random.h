// The one source of chance. Seeded by the host, so that a play repeats
// exactly under the same seed.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static Random& get() {
        static Random random;
        return random;
    }
    void seed(std::uint64_t s) { engine_.seed(s); }
    // A uniform integer in [low, high].
    int uniform(int low, int high) {
        if (high < low) return low;
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    float uniformReal(float low, float high) {
        if (high <= low) return low;
        return std::uniform_real_distribution<float>(low, high)(engine_);
    }

private:
    std::mt19937_64 engine_{0x70f51};
};

}  // namespace eng
