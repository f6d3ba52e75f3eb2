#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one random source. Seeded from the host's --seed, or at random.
class Random {
public:
    // Uniform integer in [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    // Uniform float in [min, max]; returns min when max <= min.
    static float Range(float min, float max);

    static void Seed(uint64_t seed);
    static void SeedFromDevice();
    static uint64_t CurrentSeed();

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
