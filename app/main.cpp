// The desktop host: a portrait window, or a headless run for tests and tools.
#include <cmath>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Gallery.h"
#include "GameApp.h"
#include "HostOptions.h"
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

int RunGame(const host::HostOptions& options) {
    PrepareData(options);
    if (!options.adsConfig.empty()) {
        if (!std::filesystem::is_regular_file(options.adsConfig)) {
            return Fail("--ads-config: no such file " + options.adsConfig, 2);
        }
        sdk::sim::AdRuntime::InstallFromFile(options.adsConfig);
    }
    auto app =
        Tezmo::GameApp::Create({.headless = options.headless,
                                .clearSave = options.clearSave,
                                .startScene = options.scene.empty() ? "loading" : options.scene});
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
    for (const auto& [flag, set] : {
             std::pair{"--autoplay", options.autoplay.has_value()},
             std::pair{"--script", !options.script.empty()},
         }) {
        if (set) return Fail(std::string(flag) + " is not available in this build yet", 2);
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    return RunGame(options);
}
