// The desktop host: a portrait window, or a headless run for tests and tools.
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "Gallery.h"
#include "GameApp.h"
#include "GameDriver.h"
#include "HostOptions.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "config/TableChecker.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/sim/AdRuntime.h"

namespace {

constexpr float kFixedDelta = 1.0f / 60.0f;
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) {
    g_stopRequested = 1;
}

int Fail(const std::string& message, int status) {
    std::cerr << "tezmo: " << message << "\n";
    return status;
}

// A fresh directory under the system's temporary folder, removed with this object.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tezmo-autoplay-XXXXXX");
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// How many frames the run lasts; nothing means until the player quits.
std::optional<long> FrameBudget(const host::HostOptions& options) {
    std::optional<long> budget = options.frames;
    if (options.seconds) {
        const long fromSeconds =
            static_cast<long>(std::ceil(*options.seconds / kFixedDelta - 1e-6));
        budget = budget ? std::min(*budget, fromSeconds) : fromSeconds;
    }
    return budget;
}

void PrepareData(const host::HostOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataDirectory(options.dataDir);
    engine::Log::OpenFile(engine::Paths::DataDirectory());
    engine::PlayerPrefs::Open(engine::Paths::DataDirectory());
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    } else {
        engine::Random::SeedFromDevice();
    }
}

// Installs the advertising settings the host was given; false (reported) when unreadable.
bool InstallAds(const host::HostOptions& options) {
    if (options.adsConfig.empty()) return true;
    if (!std::filesystem::is_regular_file(options.adsConfig)) {
        Fail("--ads-config: no such file " + options.adsConfig, 2);
        return false;
    }
    sdk::sim::AdRuntime::InstallFromFile(options.adsConfig);
    return true;
}

std::unique_ptr<Tezmo::GameApp> StartGame(const host::HostOptions& options,
                                          const std::string& defaultScene) {
    Tezmo::GameAppOptions app{.headless = options.headless,
                              .clearSave = options.clearSave,
                              .startScene = options.scene.empty() ? defaultScene : options.scene};
    if (options.size) {
        app.width = options.size->width;
        app.height = options.size->height;
    }
    return Tezmo::GameApp::Create(app);
}

int RunScript(const host::HostOptions& options) {
    std::ifstream file(options.script);
    if (!file) return Fail("--script: cannot read " + options.script, 2);
    const host::ParsedScript script = host::ParseScript(file);
    if (!script.error.empty()) return Fail(options.script + ":" + script.error, 2);
    PrepareData(options);
    if (!InstallAds(options)) return 2;
    auto app = StartGame(options, "loading");
    if (!app) return Fail("the game could not start (see the log above)", 1);
    host::GameDriver driver(*app);
    const int status = host::ScriptRunner(driver, std::cerr).Run(script.steps);
    app->Quit();
    return status;
}

int RunAutoplay(host::HostOptions options) {
    // The bot banks gold and best waves: it plays in a save of its own unless told otherwise.
    std::optional<TempDirectory> scratch;
    if (options.dataDir.empty()) {
        scratch.emplace();
        options.dataDir = scratch->path().string();
    }
    if (!options.seed) options.seed = std::random_device{}();
    // Every run starts at home and comes back there.
    options.scene.clear();
    PrepareData(options);
    if (!InstallAds(options)) return 2;
    auto app = StartGame(options, "main");
    if (!app) return Fail("the game could not start (see the log above)", 1);
    host::GameDriver driver(*app);
    const int status = host::RunAutoplay(driver, *options.autoplay, *options.seed, std::cout);
    app->Quit();
    return status;
}

int RunGame(const host::HostOptions& options) {
    PrepareData(options);
    if (!InstallAds(options)) return 2;
    auto app = StartGame(options, "loading");
    if (!app) return Fail("the game could not start (see the log above)", 1);

    const std::optional<long> budget = FrameBudget(options);
    double last = app->Now();
    for (long frame = 0; !budget || frame < *budget; ++frame) {
        if (g_stopRequested || app->QuitRequested()) break;
        const bool lastFrame = budget && frame + 1 == *budget;
        if (lastFrame && !options.screenshot.empty()) app->CaptureNextFrame(options.screenshot);
        float delta = kFixedDelta;
        if (!options.headless) {
            const double now = app->Now();
            delta = static_cast<float>(now - last);
            last = now;
        }
        app->Frame(delta);
    }
    app->Quit();
    if (!options.screenshot.empty() && !app->CaptureSucceeded()) {
        if (!budget) return Fail("--screenshot needs --frames or --seconds", 2);
        return Fail("could not write the screenshot " + options.screenshot, 1);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const host::ParseResult parsed = host::ParseHostOptions(args);
    if (!parsed.error.empty()) return Fail(parsed.error, 2);
    const host::HostOptions& options = parsed.options;
    if (options.help) {
        std::cout << host::HostUsage();
        return 0;
    }
    if (!options.checkTables.empty()) {
        return Framework::Scripts::Table::Data::RunTableCheck(options.checkTables, std::cout);
    }
    if (!options.gallery.empty()) return host::WriteGallery(options.gallery);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    if (options.autoplay && !options.script.empty())
        return Fail("--autoplay and --script cannot be used together", 2);
    if (options.autoplay) return RunAutoplay(options);
    if (!options.script.empty()) return RunScript(options);
    return RunGame(options);
}
