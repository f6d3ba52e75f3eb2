// The battle as the bot plays it, headless: the update cost of one frame (p50 and p99 over
// whole runs, against the 16.7 ms frame of a 60 Hz phone; target p99 <= 3 % of it) and the
// time-warp of headless autoplay (game seconds per wall second; target at least 2000).
// Counters "p99_of_budget" (<= 0.03) and "warp_of_target" (>= 1) are the two verdicts; read
// them on the median row: the same runs are played five times, each in a fresh game, so one
// slow moment of a busy machine does not decide them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "AutoplayBot.h"
#include "GameApp.h"
#include "GameDriver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr double kBudgetSeconds = 1.0 / 60.0;
constexpr double kWarpTarget = 2000.0;
constexpr int kRuns = 3;

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

void BattleAutoplay(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "tezmo-bench-autoplay";
    std::filesystem::remove_all(data);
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
    host::GameDriver driver(*app);
    std::vector<double> frames;
    frames.reserve(1 << 20);
    driver.SetFrameTimer([&frames](double seconds) { frames.push_back(seconds); });
    host::AutoplayBot bot(driver);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            const auto started = std::chrono::steady_clock::now();
            const host::RunRecord record = bot.Play(run, 1000 + run);
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
            if (record.end == "error") {
                state.SkipWithError(record.error.c_str());
                break;
            }
            gameSeconds += record.gameSeconds;
            wallSeconds += wall.count();
        }
    }
    app->Quit();
    const double p50 = Percentile(frames, 0.50);
    const double p99 = Percentile(frames, 0.99);
    const double warp = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50_ms"] = p50 * 1000.0;
    state.counters["p99_ms"] = p99 * 1000.0;
    state.counters["p99_of_budget"] = p99 / kBudgetSeconds;
    state.counters["time_warp"] = warp;
    state.counters["warp_of_target"] = warp / kWarpTarget;
    std::filesystem::remove_all(data);
}

BENCHMARK(BattleAutoplay)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
