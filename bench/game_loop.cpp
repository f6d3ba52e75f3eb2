// Frames per second of the headless game loop, idle in the home scene.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "GameApp.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

void BM_HeadlessFrameInMainScene(benchmark::State& state) {
    const auto data =
        std::filesystem::temp_directory_path() / ("tezmo-bench-" + std::to_string(getpid()));
    engine::Paths::SetDataDirectory(data);
    engine::PlayerPrefs::Open(data);
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    Tezmo::GameAppOptions options;
    options.headless = true;
    options.startScene = "main";
    auto app = Tezmo::GameApp::Create(options);
    if (!app) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i = 0; i < 120; ++i)
        app->Frame(1.0f / 60.0f);  // settle: views shown, clips done
    for (auto _ : state)
        app->Frame(1.0f / 60.0f);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["target_fps"] = 20000;
    app.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessFrameInMainScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
