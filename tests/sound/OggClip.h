#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soundcheck {

// A sound file decoded in full: float samples, channels interleaved, as the file holds them
// (no resampling, no channel mixing), so its first and last samples are the file's own.
struct OggClip {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0;
    }
    // One channel's samples.
    std::vector<float> Channel(int channel) const;

    // Nothing (with the reason in `error`) when the file cannot be opened or decoded.
    static std::optional<OggClip> Decode(const std::filesystem::path& file, std::string& error);
};

}  // namespace soundcheck
