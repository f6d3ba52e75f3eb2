// One tween step carrying 10 000 active tweens (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

namespace {

constexpr int kTweens = 10000;
// Long enough that no tween ends while the benchmark runs.
constexpr float kDuration = 1.0e6f;

void PrepareClock() {
    engine::Time::Reset();
    engine::Time::Advance(1.0f / 60.0f, 1.0 / 60.0);
}

void TearDown() {
    engine::TweenService::Instance().Clear();
    engine::World::Instance().DestroyAll();
}

// A battle-like frame: every object of the board moves under a parent, half of them also
// scale, with the default ease and an update callback on some.
void BM_StepTransformTweens(benchmark::State& state) {
    PrepareClock();
    engine::GameObject* board = engine::GameObject::Create("board");
    int updates = 0;
    for (int i = 0; i < kTweens / 2; ++i) {
        engine::GameObject* brick = engine::GameObject::Create("brick", board);
        engine::Transform& t = brick->transform();
        engine::Tween::LocalMoveTo(t, {float(i % 11), float(i % 7), 0.0f}, kDuration);
        auto scale = engine::Tween::ScaleTo(t, 1.2f, kDuration).Ease(engine::Ease::OutBack);
        if (i % 10 == 0) scale.OnUpdate([&updates] { ++updates; });
    }
    for (auto _ : state) {
        engine::TweenService::Instance().Step();
    }
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(state.iterations() * kTweens);
    TearDown();
}
BENCHMARK(BM_StepTransformTweens)->Unit(benchmark::kMicrosecond);

// World-space moves read and write through the parent chain.
void BM_StepWorldMoves(benchmark::State& state) {
    PrepareClock();
    engine::GameObject* board = engine::GameObject::Create("board");
    board->transform().SetLocalPosition({1, 2, 0});
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject* brick = engine::GameObject::Create("brick", board);
        engine::Tween::MoveTo(brick->transform(), {float(i % 11), float(i % 7), 0.0f}, kDuration);
    }
    for (auto _ : state) {
        engine::TweenService::Instance().Step();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    TearDown();
}
BENCHMARK(BM_StepWorldMoves)->Unit(benchmark::kMicrosecond);

// Generic float tweens (alpha, fill) on UI objects.
void BM_StepFloatTweens(benchmark::State& state) {
    PrepareClock();
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    std::vector<float> alphas(kTweens, 1.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* alpha = &alphas[i];
        engine::Tween::Float(
            *canvas, [alpha] { return *alpha; }, [alpha](float a) { *alpha = a; }, 0.0f, kDuration)
            .Unscaled(i % 2 == 0);
    }
    for (auto _ : state) {
        engine::TweenService::Instance().Step();
    }
    benchmark::DoNotOptimize(alphas.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
    TearDown();
}
BENCHMARK(BM_StepFloatTweens)->Unit(benchmark::kMicrosecond);

// A frame in which a tenth of the tweens end (completions fire) and are replaced.
void BM_StepWithCompletions(benchmark::State& state) {
    PrepareClock();
    engine::GameObject* host = engine::GameObject::Create("host");
    long completions = 0;
    auto add = [&](float duration) {
        engine::Tween::Float(*host, 0.0f, 1.0f, duration, [](float) {}).OnComplete([&completions] {
            ++completions;
        });
    };
    for (int i = 0; i < kTweens; ++i)
        add(i % 10 == 0 ? 0.0f : kDuration);
    for (auto _ : state) {
        engine::TweenService::Instance().Step();
        state.PauseTiming();
        for (int i = 0; i < kTweens / 10; ++i)
            add(0.0f);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(completions);
    state.SetItemsProcessed(state.iterations() * kTweens);
    TearDown();
}
BENCHMARK(BM_StepWithCompletions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
