// One TimeManager tick carrying 10 000 timer tasks (target: well under 1 ms).
#include <benchmark/benchmark.h>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "third/TimeEvent/TimeManager.h"

namespace {

constexpr int kTasks = 10000;

class Counter : public engine::Object {
public:
    void on_timer() { ++calls; }
    long calls = 0;
};

// The clock moves one 60 Hz frame here and is not advanced in the timed loops, so each tick runs
// against the same clock state.
void PrepareClock() {
    engine::Time::Reset();
    engine::Time::Advance(1.0f / 60.0f, 1.0 / 60.0);
}

// Pending tasks that count down but do not fire.
void BM_TickPendingTasks(benchmark::State& state) {
    PrepareClock();
    // Declared before the timers, so it outlives the tasks that are bound to it.
    Counter target;
    Tezmo::TimeManager timers;
    for (int i = 0; i < kTasks; ++i) {
        // At 1/60 s a tick, a delay of 1.0e9 s would take 6.0e10 ticks to run out.
        timers.AddTask(1.0e9f, false, Tezmo::TimeTaskDelegate::Bind(&target, &Counter::on_timer));
    }
    for (auto _ : state) {
        timers.Tick();
    }
    benchmark::DoNotOptimize(target.calls);
    // One item is one task carried through one tick, so the reported rate is tasks per second,
    // fired or not.
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_TickPendingTasks)->Unit(benchmark::kMicrosecond);

// Repeating tasks that all fire every frame.
void BM_TickFiringRepeatingTasks(benchmark::State& state) {
    PrepareClock();
    Counter target;
    Tezmo::TimeManager timers;
    for (int i = 0; i < kTasks; ++i) {
        // A zero delay with the repeat flag set makes the task due again at each tick.
        timers.AddTask(0.0f, true, Tezmo::TimeTaskDelegate::Bind(&target, &Counter::on_timer));
    }
    for (auto _ : state) {
        timers.Tick();
    }
    benchmark::DoNotOptimize(target.calls);
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_TickFiringRepeatingTasks)->Unit(benchmark::kMicrosecond);

// A frame in which a tenth of 10 000 one-shot tasks fire and are replaced (brick entrances).
void BM_TickOneShotChurn(benchmark::State& state) {
    PrepareClock();
    Counter target;
    Tezmo::TimeManager timers;
    const auto callback = Tezmo::TimeTaskDelegate::Bind(&target, &Counter::on_timer);
    for (int i = 0; i < kTasks; ++i) {
        // Tasks 0, 10, 20 and so on are due at once: 1000 fire in the first tick and 9000 stay
        // pending.
        timers.AddTask(i % 10 == 0 ? 0.0f : 1.0e9f, false, callback);
    }
    for (auto _ : state) {
        timers.Tick();
        // The 1000 replacements are added off the clock, so only the tick is measured, and the
        // next one again starts with 10 000 tasks.
        state.PauseTiming();
        for (int i = 0; i < kTasks / 10; ++i) {
            timers.AddTask(0.0f, false, callback);
        }
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(target.calls);
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_TickOneShotChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
