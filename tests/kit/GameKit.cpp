#include "kit/GameKit.h"

#include <unistd.h>
#include <atomic>
#include <random>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"

namespace kit {

namespace {

std::filesystem::path MakeTempDirectory() {
    static std::atomic<int> counter{0};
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
    _app = Tezmo::GameApp::Create(
        {.headless = true, .clearSave = options.clearSave, .startScene = options.startScene});
    if (!_app) throw std::runtime_error("the game did not start");
}

GameKit::~GameKit() {
    Quit();
    _app.reset();
    Tezmo::EventManager::Instance().Clear();
    if (_ownsDataDirectory) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDirectory, ec);
    }
}

void GameKit::Quit() {
    if (_quit) return;
    _quit = true;
    _app->Quit();
}

void GameKit::Frame() {
    _app->Frame(kDelta);
}

void GameKit::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

bool GameKit::RunUntil(const std::function<bool()>& condition, float seconds) {
    const int frames = static_cast<int>(seconds / kDelta + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

bool GameKit::RunUntilScene(const std::string& sceneName, float seconds) {
    return RunUntil([&] { return CurrentScene() == sceneName; }, seconds);
}

std::string GameKit::CurrentScene() const {
    const auto& scene = Tezmo::GameFacade::Instance().TzSceneManager().Scene();
    return scene ? scene->SceneName : std::string();
}

}  // namespace kit
