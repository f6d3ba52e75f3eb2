#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound by resource name: "Audio/click" is resources/Audio/click.ogg (or .wav). Its length
// comes from the file's header, so it is known without an audio device; the samples are
// decoded the first time an open device plays it.
class AudioClip {
public:
    // Null (logged) when neither file exists or its header cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }
    float length() const { return _length; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }

private:
    friend class AudioDevice;
    AudioClip() = default;

    std::string _name;
    std::filesystem::path _file;
    float _length = 0.0f;
    int _frequency = 0;
    int _channels = 0;
    // Decoded for the device that was open when it was made (see AudioDevice).
    std::shared_ptr<void> _chunk;
    std::shared_ptr<void> _music;
    uint64_t _chunkDevice = 0;
    uint64_t _musicDevice = 0;
};

}  // namespace engine
