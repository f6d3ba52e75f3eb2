// The cost of one frame's routine step carrying 10 000 waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/Time.h"

namespace {

struct Host : engine::Component {};

engine::Routine Forever() {
    for (;;)
        co_await engine::NextFrame();
}

engine::Routine WaitLong() {
    co_await engine::WaitForSeconds{1.0e6f};
}

template <engine::Routine (*Body)()>
void BM_RoutineStep(benchmark::State& state) {
    engine::Engine engine;
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i)
        host->StartRoutine(Body());
    auto& runner = engine::RoutineRunner::Instance();
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f, 0.0);
        runner.Step();
    }
    state.counters["routines"] = static_cast<double>(runner.Count());
}

// Every routine resumes every frame (the worst case).
BENCHMARK(BM_RoutineStep<Forever>)->Arg(10000)->Unit(benchmark::kMicrosecond);
// Every routine is waiting on game time and is only checked.
BENCHMARK(BM_RoutineStep<WaitLong>)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
