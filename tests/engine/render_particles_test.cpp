/*
 * Steps particle systems by hand with Simulate, or through whole engine frames, and checks which
 * particles live, where they are and whether the system still counts as playing. MakeBurst hands
 * over a system that has already burst, unless playOnAwake is off, so its clock stands at 0 with
 * the particles present. Random values come from the shared engine::Random, so tests that need
 * equal bursts or a known spread seed it just before creating a system. The last test draws a
 * frame and counts pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "render_fixture.h"

namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;

class RenderParticlesTest : public rendertest::RenderTest {
protected:
    // The node stays inactive until the settings are in, because activation is what starts the
    // burst; set later, they would miss it.
    static ParticleSystem* MakeBurst(ParticleSettings settings, const char* name = "fx") {
        auto* node = engine::GameObject::Create(name);
        node->SetActive(false);
        auto* system = node->AddComponent<ParticleSystem>();
        system->SetSettings(std::move(settings));
        node->SetActive(true);  // playOnAwake: plays as the object shows
        return system;
    }
    // Each particle lives 0.5 s, half the duration, so the particles are gone before the clock
    // ends unless a test changes this.
    static ParticleSettings Burst() {
        ParticleSettings s;
        s.texture = "Texture/effect/particle/spark";
        s.count = 10;
        s.duration = 1.0f;
        s.lifetime = {0.5f, 0.5f};
        s.speed = {2.0f, 4.0f};
        return s;
    }
};

TEST_F(RenderParticlesTest, ABurstPlaysForItsDurationAndUntilItsLastParticleDies) {
    ParticleSettings s = Burst();
    s.lifetime = {0.5f, 1.5f};
    ParticleSystem* fx = MakeBurst(s);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 10u);
    EXPECT_EQ(fx->time(), 0.0f);
    fx->Simulate(0.25f);
    EXPECT_FLOAT_EQ(fx->time(), 0.25f);
    fx->Simulate(1.0f);
    EXPECT_FLOAT_EQ(fx->time(), fx->duration());  // held at the duration
    // At 1.25 s a particle survives only if its random lifetime is longer than that. The draw is
    // not seeded, so the test ties isPlaying to what is left instead of expecting a fixed answer.
    // At 2.25 s even the longest lifetime of 1.5 s is over.
    const bool someLeft = fx->particleCount() > 0;
    EXPECT_EQ(fx->isPlaying(), someLeft);
    fx->Simulate(1.0f);
    EXPECT_EQ(fx->particleCount(), 0u);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FLOAT_EQ(fx->time(), 1.0f);
}

TEST_F(RenderParticlesTest, TheSameSeedGivesTheSameBurst) {
    engine::Random::Seed(42);
    ParticleSystem* a = MakeBurst(Burst(), "a");
    engine::Random::Seed(42);
    ParticleSystem* b = MakeBurst(Burst(), "b");
    a->Simulate(0.2f);
    b->Simulate(0.2f);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (size_t i = 0; i < a->particleCount(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
    }
    // And they fly apart at their speeds.
    for (const auto& p : a->particles()) {
        // Speeds of 2 to 4 over 0.2 s give distances of 0.4 to 0.8, with a small allowance for
        // rounding.
        EXPECT_GE(p.position.Length(), 0.4f - 1e-4f);
        EXPECT_LE(p.position.Length(), 0.8f + 1e-4f);
    }
}

TEST_F(RenderParticlesTest, GravityPullsDownAndBoundsFollowTheParticles) {
    ParticleSettings s = Burst();
    s.speed = {0.0f, 0.0f};
    s.gravity = 10.0f;
    ParticleSystem* fx = MakeBurst(s);
    fx->transform().SetPosition({1.0f, 2.0f, 0.0f});
    fx->Simulate(0.1f);
    EXPECT_NEAR(fx->particles()[0].position.y, -0.05f, 1e-6f);  // half of g t squared
    EXPECT_NEAR(fx->particles()[0].velocity.y, -1.0f, 1e-6f);
    // Particle positions are relative to the object, bounds are in the world: the centres lie at 2
    // - 0.05 = 1.95, and the particle's own size takes the lower edge further down.
    EXPECT_LT(fx->bounds().min().y, 2.0f - 0.05f);
    EXPECT_NEAR(fx->bounds().center.x, 1.0f, 1e-4f);
}

TEST_F(RenderParticlesTest, AParticleFliesTheSamePathAtAnyFrameRate) {
    ParticleSettings s = Burst();
    s.gravity = 9.0f;
    s.spin = {90.0f, 180.0f};
    s.lifetime = {2.0f, 2.0f};
    engine::Random::Seed(7);
    ParticleSystem* once = MakeBurst(s, "once");
    engine::Random::Seed(7);
    ParticleSystem* often = MakeBurst(s, "often");
    // One step of 0.6 s must match sixty of 0.01 s. Gravity alone drops a particle 0.5 * 9 * 0.36
    // = 1.62; simply adding velocity times step would give 0 or 3.24 in the single step, so the
    // motion has to be solved exactly.
    once->Simulate(0.6f);
    for (int i = 0; i < 60; ++i)
        often->Simulate(0.01f);
    const auto a = once->particles(), b = often->particles();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].position.x, b[i].position.x, 1e-4f);
        EXPECT_NEAR(a[i].position.y, b[i].position.y, 1e-4f);
        EXPECT_NEAR(a[i].rotation, b[i].rotation, 1e-3f);
    }
}

TEST_F(RenderParticlesTest, StopEndsPlayingAndClearRemovesTheParticles) {
    ParticleSystem* fx = MakeBurst(Burst());
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 10u);
    fx->Simulate(0.1f);
    EXPECT_EQ(fx->particleCount(), 10u);  // still flying out their lives
    fx->Clear();
    EXPECT_EQ(fx->particleCount(), 0u);
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 10u);
}

TEST_F(RenderParticlesTest, ALoopingSystemBurstsAgainEachCycle) {
    ParticleSettings s = Burst();
    s.looping = true;
    s.duration = 0.5f;
    s.lifetime = {0.3f, 0.3f};
    ParticleSystem* fx = MakeBurst(s);
    fx->Simulate(0.4f);
    EXPECT_EQ(fx->particleCount(), 0u);
    // The clock reaches 0.6 s, past the cycle end at 0.5 s. A new burst starts there and the time
    // wraps to 0.1 s; the new particles live 0.3 s, so ten are present.
    fx->Simulate(0.2f);
    EXPECT_EQ(fx->particleCount(), 10u);
    EXPECT_NEAR(fx->time(), 0.1f, 1e-5f);
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(RenderParticlesTest, EachBurstOfALoopingSystemDiesOnItsOwnClock) {
    ParticleSettings s = Burst();
    s.looping = true;
    s.duration = 0.5f;
    s.lifetime = {0.6f, 0.8f};
    engine::Random::Seed(3);
    ParticleSystem* fx = MakeBurst(s);
    // The cycle ends at exactly 0.5 s, before the shortest lifetime of 0.6 s, so both bursts are
    // alive together.
    fx->Simulate(0.5f);
    EXPECT_EQ(fx->particleCount(), 20u) << "the second burst flies with the first";
    fx->Simulate(0.2f);
    // Part of the first burst has lived out its life; none of the second has.
    const auto live = fx->particles();
    ASSERT_EQ(live.size(), fx->particleCount());
    ASSERT_GT(live.size(), 10u);
    ASSERT_LT(live.size(), 20u);
    size_t young = 0;
    for (const auto& p : live) {
        EXPECT_LT(p.age, p.lifetime);
        // At 0.7 s the first burst is 0.7 s old and the second 0.2 s. Lifetimes run from 0.6 to
        // 0.8 s, so the first is partly gone; the fixed seed keeps that split from becoming all or
        // none.
        if (std::fabs(p.age - 0.2f) < 1e-5f) {
            ++young;
        } else {
            EXPECT_NEAR(p.age, 0.7f, 1e-5f);
        }
    }
    EXPECT_EQ(young, 10u);
    fx->Stop();
    // Stop prevents a further burst. The youngest particles reach 0.9 s here, beyond the longest
    // lifetime.
    fx->Simulate(0.7f);
    EXPECT_EQ(fx->particleCount(), 0u);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(RenderParticlesTest, EffectsPlayAgainEachTimeTheyAreShown) {
    ParticleSystem* fx = MakeBurst(Burst());
    fx->Simulate(2.0f);
    EXPECT_FALSE(fx->isPlaying());
    fx->gameObject().SetActive(false);
    fx->gameObject().SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    ParticleSettings quiet = Burst();
    quiet.playOnAwake = false;
    EXPECT_FALSE(MakeBurst(quiet)->isPlaying());
}

TEST_F(RenderParticlesTest, FramesStepASystemAgainWhenItPlaysAfterFallingIdle) {
    engine::Engine engine;
    const auto frames = [&engine](int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0f / 60.0f);
    };
    ParticleSystem* fx = MakeBurst(Burst());
    // 120 frames at 60 per second make 2 s, twice the duration, so the system falls idle. Ten more
    // idle frames follow before Play, to show that the engine picks it up again; six frames then
    // give 0.1 s.
    frames(120);
    ASSERT_FALSE(fx->isPlaying());
    ASSERT_EQ(fx->particleCount(), 0u);
    frames(10);
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 10u);
    frames(6);
    EXPECT_NEAR(fx->time(), 0.1f, 1e-4f);
    frames(60);
    EXPECT_FALSE(fx->isPlaying()) << "and it ends again";
}

TEST_F(RenderParticlesTest, ParticlesAreDrawn) {
    UseOffscreen();
    UseTestArt();
    MakeMainCamera();
    ParticleSettings s;
    s.texture = "Texture/white";
    s.count = 1;
    s.speed = {0.0f, 0.0f};
    // Equal start and end scales and zero speed keep the single particle at one size in the middle
    // of the 540 x 960 frame. Scale 0.4 comes out as 30 pixels a side, or 75 pixels per unit of
    // scale.
    s.startScale = s.endScale = 0.4f;
    s.color = {0.0f, 1.0f, 0.0f, 1.0f};
    MakeBurst(s);
    const auto frame = DrawFrame();
    EXPECT_EQ(frame.At(270, 480), (engine::Color{0, 255, 0, 255}));
    EXPECT_EQ(CountNear(frame, {0, 255, 0, 255}, 0, 0, 540, 960), 30 * 30);
}

}  // namespace
