#include "engine/platform/Random.h"

#include <random>

namespace engine {

namespace {

uint64_t g_seed = 0;
// Keeps the looks' sequence apart from the game's for the same seed.
constexpr uint64_t kLooksSalt = 0x9e3779b97f4a7c15ULL;

}  // namespace

RandomStream& Random::Game() {
    static RandomStream stream{g_seed};
    return stream;
}

RandomStream& Random::Looks() {
    static RandomStream stream{g_seed ^ kLooksSalt};
    return stream;
}

int Random::Range(int min, int max) {
    return Game().Range(min, max);
}

float Random::Range(float min, float max) {
    return Game().Range(min, max);
}

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    Game().Seed(seed);
    Looks().Seed(seed ^ kLooksSalt);
}

void Random::SeedFromDevice() {
    std::random_device device;
    Seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

uint64_t Random::CurrentSeed() {
    return g_seed;
}

std::string Random::SaveState() {
    return Game().SaveState();
}

bool Random::RestoreState(const std::string& state) {
    return Game().RestoreState(state);
}

}  // namespace engine
