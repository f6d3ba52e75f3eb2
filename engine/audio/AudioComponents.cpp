/*
 * Ties the two sound sources to their template names, with one shared loader that passes JSON
 * fields on to their setters.
 */
#include "engine/audio/AudioComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

namespace {

// Both sources read the same fields.
void LoadSource(SoundSource& source, const nlohmann::json& fields, const TemplateContext&) {
    // Each setter runs only when ReadField returns true, so a field that was not read leaves the
    // source's own setting alone. That also lets the two booleans share `flag`.
    std::string clip;
    if (ReadField(fields, "clip", clip)) source.SetClip(std::string_view(clip));
    float volume = 1.0f;
    if (ReadField(fields, "volume", volume)) source.SetVolume(volume);
    bool flag = false;
    if (ReadField(fields, "loop", flag)) source.SetLoop(flag);
    if (ReadField(fields, "playOnAwake", flag)) source.SetPlayOnAwake(flag);
}

}  // namespace

void RegisterAudioComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<AudioSource>("AudioSource", LoadSource);
    registry.Register<MusicSource>("MusicSource", LoadSource);
}

}  // namespace engine
