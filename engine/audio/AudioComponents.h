#pragma once

namespace engine {

// Registers the audio components with the ComponentRegistry:
//   "AudioSource"  fields "clip" (sound name, loaded as "Audio/<name>"), "volume", "loop",
//                  "playOnAwake"
//   "MusicSource"  the same fields ("loop" defaults to true)
void RegisterAudioComponents();

}  // namespace engine
