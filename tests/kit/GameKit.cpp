#include "kit/GameKit.h"

#include <unistd.h>
#include <atomic>
#include <random>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "third/EventManager.h"

namespace kit {

namespace {

std::filesystem::path MakeTempDirectory() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, and the counter separates calls
    // within one.
    auto base = std::filesystem::temp_directory_path() /
                ("tezmo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}

}  // namespace

TempDir::TempDir() : _path(MakeTempDirectory()) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

GameKit::GameKit(KitOptions options) {
    if (options.dataDirectory.empty()) {
        _dataDirectory = MakeTempDirectory();
        _ownsDataDirectory = true;
    } else {
        _dataDirectory = options.dataDirectory;
    }
    engine::Paths::SetDataDirectory(_dataDirectory);
    engine::PlayerPrefs::Open(_dataDirectory);
    engine::Random::Seed(options.seed);
    _app = Tezmo::GameApp::Create({.headless = true,
                                   .width = options.width,
                                   .height = options.height,
                                   .clearSave = options.clearSave,
                                   .startScene = options.startScene,
                                   .language = options.language,
                                   .battleSpeed = options.battleSpeed});
    if (!_app) throw std::runtime_error("the game did not start");
    _driver = std::make_unique<host::GameDriver>(*_app);
}

GameKit::~GameKit() {
    Quit();
    _driver.reset();
    _app.reset();
    Tezmo::EventManager::Instance().Clear();
    if (_ownsDataDirectory) {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_dataDirectory, ec);
    }
}

void GameKit::Quit() {
    // A test may quit by itself; the destructor's call then does nothing.
    if (_quit) return;
    _quit = true;
    _app->Quit();
}

void GameKit::Frame() {
    _driver->Frame();
}

void GameKit::Frames(int count) {
    _driver->Frames(count);
}

bool GameKit::RunUntil(const std::function<bool()>& condition, float seconds) {
    return _driver->RunUntil(condition, seconds);
}

bool GameKit::RunUntilScene(const std::string& sceneName, float seconds) {
    return RunUntil([&] { return CurrentScene() == sceneName; }, seconds);
}

std::string GameKit::CurrentScene() const {
    return _driver->SceneName();
}

}  // namespace kit
