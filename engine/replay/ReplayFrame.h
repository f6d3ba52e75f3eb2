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

// One recorded frame: its delta, what the platform reported (with the output's new size after
// a resize), the channel of each callback the
// main-thread queue delivered from other threads, and each value taken from outside the game
// (a kind and its bytes) in the order the frame took them.
struct ReplayFrame {
    float delta = 0.0f;
    PlatformEvents events;
    // The output's size in pixels once the frame's resize was done; 0 without a resize.
    int outputWidth = 0;
    int outputHeight = 0;
    std::vector<uint32_t> delivered;
    std::vector<std::pair<std::string, std::string>> outside;

    void Encode(ReplayEncoder& out) const;
    // False when the bytes are no complete frame.
    bool Decode(ReplayDecoder& in);
};

}  // namespace engine
