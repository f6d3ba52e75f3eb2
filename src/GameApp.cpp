#include "GameApp.h"

#include "GameStartup.h"
#include "common/ScreenConfig.h"
#include "config/TableChecker.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/replay/ReplaySession.h"
#include "engine/time/Time.h"
#include "sdk/sim/AdRuntime.h"

#include <algorithm>
#include "game/system/RunReporter.h"
#include "manager/BattleSpeedChoice.h"
#include "manager/GameFacade.h"
#include "third/LanguageManager.h"

namespace Tezmo {

namespace {
constexpr engine::Color kBackdrop{24, 20, 38, 255};
}

std::unique_ptr<GameApp> GameApp::Create(const GameAppOptions& options, std::string* failure) {
    // Broken tables would only show as a battle that never ends or never starts: say so now.
    if (!Framework::Scripts::Table::Data::CheckTablesForPlay()) {
        if (failure) *failure = "the game's tables are broken (the log lists each issue)";
        return nullptr;
    }
    auto backend = engine::CreateBackend(
        {.headless = options.headless, .width = options.width, .height = options.height}, failure);
    if (!backend) return nullptr;
    ScreenConfig::Load();
    std::unique_ptr<GameApp> app(new GameApp(std::move(backend), options.drawEveryFrame));
    RegisterGameComponents();
    LanguageManager::Instance().SetRunLanguage(options.language);
    if (!BuildStartupScene({.clearSave = options.clearSave, .startScene = options.startScene})) {
        if (failure) *failure = "the start-up scene could not be built";
        return nullptr;
    }
    if (options.battleSpeed) BattleSpeedChoice::Apply(*options.battleSpeed);
    return app;
}

GameApp::GameApp(std::unique_ptr<engine::Backend> backend, bool drawEveryFrame)
    : _backend(std::move(backend)), _ads(_backend->IsHeadless()), _drawEveryFrame(drawEveryFrame) {
    engine::Graphics::Attach(&_backend->Device(), &_backend->Text());
    _engine = std::make_unique<engine::Engine>(this);
}

GameApp::~GameApp() {
    Quit();
    _engine.reset();
    engine::Graphics::Detach();
    GameFacade::DestroyInstance();
    // A report left open belongs to this session's battle; the next boot knows nothing of it.
    RunReporter::DestroyInstance();
    sdk::sim::AdRuntime::Shutdown();
}

void GameApp::Frame(float delta) {
    // The sound card is opened once the first frame is on screen: probing it must not delay
    // that frame, and a run of a single frame never needs it.
    if (_framesRun > 0 && !_audio) _audio.emplace(_backend->HasAudioDevice());
    _frameDelta = delta;
    _engine->Frame(delta);
    engine::ReplaySession::Instance().EndFrame(delta);
    ++_framesRun;
}

void GameApp::CaptureNextFrame(std::filesystem::path file) {
    _capture = std::move(file);
    _captureSucceeded = false;
}

bool GameApp::QuitRequested() const {
    return _backend->Events().quitRequested;
}

void GameApp::Quit() {
    // The destructor calls Quit as well, so this guard keeps the broadcast to one even after an
    // explicit Quit.
    if (_quit) return;
    _quit = true;
    engine::World::Instance().BroadcastQuit();
}

void GameApp::PollInput() {
    engine::ReplaySession& replay = engine::ReplaySession::Instance();
    const engine::PlatformEvents& live = _backend->PollEvents();
    const engine::RenderDevice& device = _backend->Device();
    const engine::PlatformEvents& events =
        replay.Filter(live, device.OutputWidth(), device.OutputHeight());
    follow_recorded_resize();
    // Nobody looks away from a headless run: its time is the script's, never the desktop's.
    // A replay looks away where the recorded player did, and only there.
    const bool watched = !_backend->IsHeadless() || replay.Replaying();
    const bool adTookIt =
        _ads.Step(std::min(_frameDelta, engine::Time::kMaxDelta), watched && events.inBackground,
                  events.pointer, device.OutputWidth(), device.OutputHeight());
    if (adTookIt) {
        engine::Input::Set(engine::PointerState{});
    } else {
        engine::Input::Set(events.pointer, events.pointerEvents);
    }
    if (!watched) return;
    if (events.paused) engine::World::Instance().BroadcastPause(true);
    if (events.resumed) engine::World::Instance().BroadcastPause(false);
}

void GameApp::follow_recorded_resize() {
    const auto size = engine::ReplaySession::Instance().RecordedResize();
    if (!size || _backend->ResizeOutput(size->first, size->second)) return;
    engine::Log::Warning(
        "replay: the output cannot take the recorded size {} x {}; the frames "
        "after it may not meet the recording",
        size->first, size->second);
}

void GameApp::Render() {
    // Nobody sees a headless frame unless it is captured, nor a hidden window's.
    if (_capture.empty() && !_drawEveryFrame && (_backend->IsHeadless() || _backend->IsHidden()))
        return;
    engine::RenderDevice& device = _backend->Device();
    device.Clear(kBackdrop);
    _backdrop.Draw(device);
    _world.Render(device);
    _canvas.Render(device);
    _ads.Draw(device, _backend->Text());
    if (!_capture.empty()) {
        _captureSucceeded = device.SaveScreenshot(_capture);
        _capture.clear();
    }
    device.Present();
}

}  // namespace Tezmo
