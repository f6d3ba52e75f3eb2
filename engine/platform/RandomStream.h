#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace engine {

// A seeded stream of uniform numbers. The mapping from raw draws to ranges is our own rather
// than the standard distributions', so a seed gives the same numbers with every standard
// library, and the whole state can be written down and taken up again.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _engine(seed) {}

    // Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Uniform float in [min, max]; returns min when max <= min.
    float Range(float min, float max);

    void Seed(uint64_t seed) { _engine.seed(seed); }

    // The engine's whole state as text (the standard library's own, portable form).
    std::string SaveState() const;
    // Takes up a state written by SaveState; false (the stream unchanged) for anything else.
    bool RestoreState(const std::string& state);

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
