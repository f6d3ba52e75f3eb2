#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class ReplayDecoder;
class ReplayEncoder;

// What a session started from: enough to start the same game again before its frames play.
struct ReplayHeader {
    // 2: each delivered callback is kept with its channel, not only their number, and a resize
    // with the output's new size.
    static constexpr uint64_t kFormatVersion = 2;

    std::string gameVersion;
    uint64_t seed = 0;
    std::string tablesChecksum;
    int width = 0;
    int height = 0;
    bool headless = false;
    // The options that change play.
    std::string scene;
    bool clearSave = false;
    std::optional<int> language;
    std::optional<int> battleSpeed;
    std::optional<std::string> adsConfig;
    // The save files as they were when the session started; nothing when there was none.
    std::optional<std::string> prefsJson;
    std::optional<std::string> runJson;

    void Encode(ReplayEncoder& out) const;
    // False when the bytes are no complete header.
    bool Decode(ReplayDecoder& in);
};

}  // namespace engine
