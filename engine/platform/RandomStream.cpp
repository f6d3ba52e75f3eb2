#include "engine/platform/RandomStream.h"

#include <sstream>

namespace engine {

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = _engine();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float RandomStream::Range(float min, float max) {
    if (!(max > min)) return min;
    const double unit = static_cast<double>(_engine() >> 11) * (1.0 / 9007199254740991.0);
    const float value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    return value > max ? max : value;
}

std::string RandomStream::SaveState() const {
    std::ostringstream out;
    out << _engine;
    return out.str();
}

bool RandomStream::RestoreState(const std::string& state) {
    std::istringstream in(state);
    std::mt19937_64 restored;
    in >> restored;
    if (in.fail()) return false;
    // Nothing may follow the state but white space.
    in >> std::ws;
    if (!in.eof()) return false;
    _engine = restored;
    return true;
}

}  // namespace engine
