#pragma once

namespace engine {

// Where a source is in its clip, kept the same way with a device or without one: time runs
// on the frames' unscaled delta (sound does not stop with game time), a looping clip wraps,
// a clip played once stops at its end.
class PlaybackState {
public:
    void Start(float length, bool loop);
    void Stop();
    void SetLoop(bool loop) { _loop = loop; }
    // Moves on by `seconds`; false once a clip played once has reached its end.
    bool Advance(float seconds);

    bool playing() const { return _playing; }
    float time() const { return _time; }

private:
    bool _playing = false;
    bool _loop = false;
    float _time = 0.0f;
    float _length = 0.0f;
};

}  // namespace engine
