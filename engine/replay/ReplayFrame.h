#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/PlatformEvents.h"

namespace engine {

class ReplayDecoder;
class ReplayEncoder;

// One recorded frame: its delta, what the platform reported, the channel of each callback the
// main-thread queue delivered from other threads, and each value taken from outside the game
// (a kind and its bytes) in the order the frame took them.
struct ReplayFrame {
    float delta = 0.0f;
    PlatformEvents events;
    std::vector<uint32_t> delivered;
    std::vector<std::pair<std::string, std::string>> outside;

    void Encode(ReplayEncoder& out) const;
    // False when the bytes are no complete frame.
    bool Decode(ReplayDecoder& in);
};

}  // namespace engine
