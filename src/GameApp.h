#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ScreenBackdrop.h"
#include "advertise/AdStageView.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/CanvasRenderer.h"

namespace Tezmo {

struct GameAppOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    bool clearSave = false;
    // The scene the game starts in; the game itself always starts with "loading".
    std::string startScene = "loading";
    // The language of this run; nothing lets the player's choice and the system decide.
    std::optional<int> language;
    // How fast battles run in this run, in percent (100, 150, 200); nothing: the stored choice.
    std::optional<int> battleSpeed;
    // Headless runs draw only the frames they capture; this draws them all (to measure what
    // the window's drawing costs against a headless run of the same session).
    bool drawEveryFrame = false;
};

// The whole game on one backend: the engine, the attached renderer and the start-up scene.
// The desktop host and the test kit both run the game through this.
class GameApp : public engine::FrameHost {
public:
    // Null (logged) when the backend cannot start or the start-up scene is missing;
    // `failure`, when given, receives the reason.
    static std::unique_ptr<GameApp> Create(const GameAppOptions& options,
                                           std::string* failure = nullptr);
    ~GameApp() override;

    // One frame of `delta` seconds of real time.
    void Frame(float delta);
    // Saves the next frame drawn to `file` (PNG); the result is known after that frame.
    void CaptureNextFrame(std::filesystem::path file);
    bool CaptureSucceeded() const { return _captureSucceeded; }

    // The window was closed (or the process asked to stop).
    bool QuitRequested() const;
    // Tells the game it is quitting (the facade releases its managers). Idempotent.
    void Quit();

    engine::Backend& backend() { return *_backend; }
    double Now() const { return _backend->Now(); }

    void PollInput() override;
    void Render() override;

private:
    GameApp(std::unique_ptr<engine::Backend> backend, bool drawEveryFrame);
    // A replayed frame whose recording was resized takes the size the recording came to.
    void follow_recorded_resize();

    std::unique_ptr<engine::Backend> _backend;
    // Opened before the second frame: probing the sound card must not delay the first.
    std::optional<engine::AudioDevice> _audio;
    ScreenBackdrop _backdrop;
    engine::WorldRenderer _world;
    engine::CanvasRenderer _canvas;
    AdStageView _ads;
    float _frameDelta = 0.0f;
    long _framesRun = 0;
    std::unique_ptr<engine::Engine> _engine;
    std::filesystem::path _capture;
    bool _captureSucceeded = false;
    bool _quit = false;
    bool _drawEveryFrame = false;
};

}  // namespace Tezmo
