/*
 * Draws all numbers from one shared 64-bit Mersenne Twister, so the same seed and the same order
 * of calls repeat a run. There is no lock, so calls must not overlap between threads.
 */
#include "engine/platform/Random.h"

namespace engine {

namespace {
uint64_t g_seed = 0;
}

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{g_seed};
    return engine;
}

int Random::Range(int min, int max) {
    // An empty range uses up no draw, so it does not shift the numbers that follow.
    if (max <= min) return min;
    // Our own mapping instead of std::uniform_int_distribution, so that a seed gives
    // the same numbers with every standard library.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The largest multiple of span that fits; draws from it upwards are repeated, or low results
    // would come up slightly more often.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    // Range(-2, 3) has span 5, so a draw of 12 gives -2 + 2 = 0.
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    // Written this way round so that a NaN bound also returns min.
    if (!(max > min)) return min;
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53 - 1, so both 0 and
    // 1 can occur.
    const double unit = static_cast<double>(Engine()() >> 11) * (1.0 / 9007199254740991.0);
    const float value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    return value > max ? max : value;
}

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    Engine().seed(seed);
}

void Random::SeedFromDevice() {
    std::random_device device;
    Seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

uint64_t Random::CurrentSeed() {
    return g_seed;
}

}  // namespace engine
