// Peak memory of the game in a battle with every texture of the game loaded at the display
// scale of a 540 x 960 window (target: under 80 MB). The bot plays 25 turns of a run, a frame
// drawn every second; counter "peak_of_target" is the verdict (<= 1).
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AutoplayBot.h"
#include "GameApp.h"
#include "GameDriver.h"
#include "engine/backend/RenderDevice.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr double kTargetMegabytes = 80.0;
// Enough of a battle for every kind of effect and dialog to have been made.
constexpr int kTurns = 25;
// A 540 x 960 window shows the 1080 x 1920 art at half size.
constexpr float kDisplayScale = 0.5f;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::vector<std::shared_ptr<engine::Texture>> LoadEveryTexture(engine::RenderDevice& device) {
    std::vector<std::shared_ptr<engine::Texture>> textures;
    const auto root = engine::Paths::ResourceRoot() / "Texture";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (extension != ".svg" && extension != ".png") continue;
        if (auto texture = device.LoadTexture(entry.path(), kDisplayScale))
            textures.push_back(texture);
    }
    return textures;
}

void BattleMemory(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() /
                      ("tezmo-bench-memory-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Paths::SetDataDirectory(data);
    engine::PlayerPrefs::Open(data);
    Tezmo::GameAppOptions options;
    options.headless = true;
    options.startScene = "main";
    auto app = Tezmo::GameApp::Create(options);
    if (!app) {
        state.SkipWithError("the game did not start");
        return;
    }
    const auto frameFile = data / "frame.png";
    host::GameDriver driver(*app);
    // Headless frames are drawn only when captured: draw one a second of the run.
    int frame = 0;
    driver.SetFrameTimer([&](double) {
        if (++frame % 60 == 0) app->CaptureNextFrame(frameFile);
    });
    app->CaptureNextFrame(frameFile);
    size_t textures = 0;
    for (auto _ : state) {
        const auto everything = LoadEveryTexture(app->backend().Device());
        textures = everything.size();
        host::AutoplayBot bot(driver);
        bot.SetTurnLimit(kTurns);
        const host::RunRecord record = bot.Play(0, 77);
        if (record.end == "error") state.SkipWithError(record.error.c_str());
    }
    app->Quit();
    app.reset();
    const double peak = PeakMegabytes();
    state.counters["textures"] = static_cast<double>(textures);
    state.counters["peak_MB"] = peak;
    state.counters["peak_of_target"] = peak / kTargetMegabytes;
    std::filesystem::remove_all(data);
}

BENCHMARK(BattleMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
