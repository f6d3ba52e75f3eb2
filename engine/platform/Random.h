#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/RandomStream.h"

namespace engine {

// The game's random source, seeded from the host's --seed or at random. Everything that
// decides play draws from it; looks (particles, shakes) draw from Looks(), so that how many
// of them happen to be on screen never changes the game's own sequence, and a run taken up
// again from its saved state plays on exactly as it would have.
class Random {
public:
    // Uniform integer in [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    // Uniform float in [min, max]; returns min when max <= min.
    static float Range(float min, float max);

    // Seeds the game's source, and the looks' source from the same seed.
    static void Seed(uint64_t seed);
    static void SeedFromDevice();
    static uint64_t CurrentSeed();

    // The game's source as text, and taking it up again (false and unchanged for a text that
    // is no saved state).
    static std::string SaveState();
    static bool RestoreState(const std::string& state);

    // The source of looks, apart from the game's.
    static RandomStream& Looks();

private:
    static RandomStream& Game();
};

}  // namespace engine
