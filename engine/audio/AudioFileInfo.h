#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// What a sound file holds, read from its header alone (no audio device needed): RIFF/WAVE
// (PCM or float; the length is the data chunk over the byte rate) and Ogg Vorbis (the length
// is the last page's granule position over the sample rate).
struct AudioFileInfo {
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0.0;

    static std::optional<AudioFileInfo> FromWav(std::string_view bytes);
    static std::optional<AudioFileInfo> FromOgg(std::string_view bytes);
    // By the file's extension (".wav" or ".ogg"); nothing when unreadable or malformed.
    static std::optional<AudioFileInfo> FromFile(const std::filesystem::path& file);
};

}  // namespace engine
