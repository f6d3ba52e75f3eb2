/*
 * Tracks playing state and elapsed seconds, wrapping looped clips and resetting finished ones to
 * zero.
 */
#include "engine/audio/PlaybackState.h"

#include <cmath>

namespace engine {

void PlaybackState::Start(float length, bool loop) {
    _playing = true;
    _loop = loop;
    _time = 0.0f;
    _length = length;
}

void PlaybackState::Stop() {
    _playing = false;
    _time = 0.0f;
}

bool PlaybackState::Advance(float seconds) {
    if (!_playing) return false;
    _time += seconds;
    if (_time < _length) return true;
    if (_loop && _length > 0.0f) {
        // In a 2 second clip, 2.5 becomes 0.5; fmod also covers steps longer than the clip.
        _time = std::fmod(_time, _length);
        return true;
    }
    Stop();
    return false;
}

}  // namespace engine
