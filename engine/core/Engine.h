#pragma once

namespace engine {

// What the host plugs into the frame: where input comes from and where frames go.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // Step 2: feed this frame's pointer events into Input.
    virtual void PollInput() {}
    // Step 10: draw the world and the canvas.
    virtual void Render() {}
};

// Runs one frame in the fixed order the game relies on:
//   1 main-thread queue   2 input        3 time        4 Start
//   5 Update              6 routines     7 tweens      8 end-of-frame destruction
//   9 scene activation   10 render
// Owning an Engine means owning the world: destroying it destroys every object.
class Engine {
public:
    explicit Engine(FrameHost* host = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame with `unscaledDelta` seconds of real time since the last one.
    void Frame(float unscaledDelta);
    void SetHost(FrameHost* host) { _host = host; }

private:
    FrameHost* _host;
    double _realTime = 0.0;
};

}  // namespace engine
