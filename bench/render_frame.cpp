// One battle-sized world frame with the offscreen software renderer at 540 x 960: background,
// board, 77 bricks on their cells, 8 actors (one dissolving, one under a clip plane), the
// pulsing warning tint, and 40 particle effects in flight (target: under 8 ms). The battle's
// 30 labels belong to the canvas and are drawn after the world; see DrawLabels below.
// Also reports the texture memory the world renderer made (counter "texture_MB").
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace {

constexpr int kRows = 11;
constexpr int kCols = 7;
// BuildBattle indexes kActorArt with this directly, so it must not exceed the number of entries
// there. Actor i stands in row 1 + i, so it must also stay below kRows.
constexpr int kActors = 8;
constexpr int kEffects = 40;
// BuildBattle wraps its index with a literal 5 here and a literal 4 for kEffectArt. Removing an
// entry without changing the literal reads past the array.
constexpr const char* kColours[] = {"Red", "Yellow", "Blue", "Green", "Purple"};
constexpr const char* kActorArt[] = {
    "Texture/role/hero_idle",           "Texture/role/monster_1001_idle",
    "Texture/role/monster_1002_walk",   "Texture/role/monster_1003_idle",
    "Texture/role/monster_1004_attack", "Texture/role/monster_1005_idle",
    "Texture/role/monster_1006_hit",    "Texture/role/boss_2001_idle"};
constexpr const char* kEffectArt[] = {
    "Texture/effect/particle/shard_red", "Texture/effect/particle/spark",
    "Texture/effect/particle/star", "Texture/effect/particle/smoke"};

engine::SpriteRenderer* Sprite(const std::string& art, engine::Vector3 at, float scale = 1.0f) {
    auto* node = engine::GameObject::Create(art);
    node->transform().SetPosition(at);
    node->transform().SetLocalScale({scale, scale, 1.0f});
    auto* sprite = node->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(art);
    return sprite;
}

// Row 0 is the top row, and each lower row is 0.1 nearer to the camera at z = -10. Row 10, column
// 6 gives about (3.05, -5.3, 8.0).
engine::Vector3 CellPosition(int row, int col) {
    return {-3.05f + col * 1.017f, 4.3f - row * 0.96f, 9.0f - 0.1f * row};
}

void BuildBattle() {
    // Seeded before anything is created, so that values drawn from engine::Random repeat from one
    // run to the next.
    engine::Random::Seed(7);
    auto* eye = engine::GameObject::Create("MainCamera");
    eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    Sprite("Texture/background/battle_bg", {0.0f, 0.0f, 10.0f});
    Sprite("Texture/board/board_bg", {0.0f, -0.5f, 9.5f});
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const engine::Vector3 at = CellPosition(r, c);
            Sprite("Texture/board/cell", at);
            // The piece sits 0.01 in front of its own cell, well within the 0.1 between rows, so
            // it stays behind the cells of the next row. The index shifts by three colours a row:
            // row 0 starts with Red, row 1 with Green.
            Sprite(std::string("Texture/piece/") + kColours[(r * 3 + c) % 5],
                   at - engine::Vector3{0, 0, 0.01f});
        }
    }
    // The tint is set on a clone, which leaves the library's own material as it was. All the
    // warning signs share this one clone.
    const auto warning = engine::MaterialLibrary::Instance().Load("Material/atk")->Clone();
    warning->SetColor({1.0f, 0.3f, 0.25f, 0.6f});
    for (int i = 0; i < kActors; ++i) {
        const engine::Vector3 cell = CellPosition(1 + i, i % kCols);
        // The offset grows with i, so each actor is nearer than the one before: actor 0 is at z =
        // 8.9 - 0.6 = 8.3, actor 7 at 8.2 - 2.7 = 5.5.
        auto* actor = Sprite(kActorArt[i], cell - engine::Vector3{0, 0, (i + 2) * 0.3f});
        if (i == 3) actor->material()->SetFloat("_dissolve", 0.5f);
        if (i == 5) {
            // The clip plane passes through the centre of the actor's cell, with straight up as
            // its direction.
            actor->material()->SetVector("_o_position", engine::Vector4::From(cell));
            actor->material()->SetVector("_clip_dir", {0.0f, 1.0f, 0.0f, 0.0f});
        }
        // Four units in front of the cell puts the signs at z = 4.9 to 4.2, nearer than even the
        // last actor at 5.5.
        Sprite("Texture/effect/warning_sign", cell + engine::Vector3{0, 0.6f, -4.0f}, 0.5f)
            ->SetSharedMaterial(warning);
    }
    for (int i = 0; i < kEffects; ++i) {
        auto* node = engine::GameObject::Create("fx");
        // Five units in front of the cells gives z = 4.0 to 3.0, so the effects lie in front of
        // the signs too.
        node->transform().SetPosition(CellPosition(i % kRows, (i * 3) % kCols) -
                                      engine::Vector3{0, 0, 5.0f});
        engine::ParticleSettings s;
        s.texture = kEffectArt[i % 4];
        s.count = 12;
        // With a lifetime of a million seconds and no speed, particles neither run out nor drift,
        // which keeps the load the same for each measured frame.
        s.duration = 1.0e6f;
        s.lifetime = {1.0e6f, 1.0e6f};
        s.speed = {0.0f, 0.0f};
        s.radius = 0.4f;
        s.spin = {-90.0f, 90.0f};
        s.startScale = s.endScale = 0.5f;
        // Even indices are additive, so shard_red and star are blended that way while spark and
        // smoke are not.
        s.additive = i % 2 == 0;
        node->AddComponent<engine::ParticleSystem>()->SetSettings(s);
    }
}

// The canvas draws its labels here, after the world; the UI helper's Text fills this in.
void DrawLabels(engine::RenderDevice&) {}

void BM_RenderBattleFrame(benchmark::State& state) {
    auto backend = engine::CreateBackend({.headless = true, .width = 540, .height = 960});
    if (!backend) {
        state.SkipWithError("no offscreen backend");
        return;
    }
    engine::RenderDevice& device = backend->Device();
    engine::Graphics::Attach(&device, &backend->Text());
    BuildBattle();
    // Declared after the backend, so it is destroyed first, while the device it rendered with
    // still exists.
    engine::WorldRenderer world;
    world.Render(device);  // first frame makes the textures
    for (auto _ : state) {
        device.Clear({30, 24, 48, 255});
        world.Render(device);
        DrawLabels(device);
        device.Present();
    }
    state.counters["drawn"] = world.lastFrame().drawn;
    state.counters["texture_MB"] = world.cache().PeakTextureBytes() / (1024.0 * 1024.0);
    // The library may call this function several times to find an iteration count. Objects left in
    // the shared World would be drawn again on top of the next call's battle.
    engine::World::Instance().DestroyAll();
    engine::Graphics::Detach();
}

BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
