#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFileInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    std::optional<std::filesystem::path> file;
    for (const char* ext : {".ogg", ".wav"}) {
        file = Paths::FindResource(std::string(name) + ext);
        if (file) break;
    }
    if (!file) {
        Log::Error("audio clip '{}' not found", name);
        return nullptr;
    }
    auto info = AudioFileInfo::FromFile(*file);
    if (!info) {
        Log::Error("audio clip '{}': {} is not a sound file we can read", name, file->string());
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::string(name);
    clip->_file = std::move(*file);
    clip->_length = static_cast<float>(info->seconds);
    clip->_frequency = info->sampleRate;
    clip->_channels = info->channels;
    return clip;
}

}  // namespace engine
