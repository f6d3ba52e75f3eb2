#pragma once

#include <memory>
#include <vector>

#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAsset.h"

namespace engine {

// A burst of sprite particles for effects (explosions, sparks, coins). Play emits `count`
// particles at once; they fly, fall with gravity, spin, shrink and fade over their lifetime,
// in the object's local space (they follow the object). Time runs on game time.
//
// isPlaying: from Play until the duration has passed and the last particle has died (a
// looping system until Stop). time(): seconds since Play, held at the duration when not
// looping. Stop ends the emission (live particles finish their flight); Clear removes them.
//
// Template fields ("ParticleSystem"): "texture", "count", "duration", "lifetime" ([min, max]
// or a number), "speed", "angle", "spin" (same), "radius", "gravity", "startScale",
// "endScale", "startAlpha", "endAlpha", "color", "pixelsPerUnit", "looping", "playOnAwake",
// "additive", "sortingOrder", "material".
class ParticleSystem : public Renderer {
public:
    // A particle as it is now, in the system's local space.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;  // degrees
    };

    const ParticleSettings& settings() const { return _settings; }
    void SetSettings(ParticleSettings settings);

    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return _playing; }
    float time() const { return _time; }
    float duration() const { return _settings.duration; }
    // The live particles, oldest burst first (made on each call: for inspection).
    std::vector<Particle> particles() const;
    size_t particleCount() const { return _sparks.size(); }

    // Advances the simulation; Update calls it with the frame's game delta.
    void Simulate(float seconds);

    Bounds bounds() const override;
    void Render(const RenderContext& context) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // What a particle was given at its birth. Its flight follows from that and its age, so a
    // step advances only the ages of the bursts, and the path is the same at any frame rate.
    struct Spark {
        float lifetime = 1.0f;
        float speed = 0.0f;
        float angle = 0.0f;  // radians
        float spin = 0.0f;   // degrees per second
    };
    // The sparks of one emission, which share their age. They lie in _sparks in burst order.
    struct Burst {
        float age = 0.0f;
        float nextDeath = 0.0f;  // the shortest lifetime among its sparks
        size_t count = 0;
    };

    void Emit();
    void BuryTheDead();
    // Calls `visit(spark, age)` for every live particle, in order.
    template <class Visit>
    void ForEachSpark(Visit&& visit) const;
    Particle StateOf(const Spark& spark, float age) const;
    Vector2 ParticleSize(float progress) const;

    ParticleSettings _settings;
    std::shared_ptr<const TextureAsset> _asset;
    std::vector<Spark> _sparks;
    std::vector<Burst> _bursts;
    float _time = 0.0f;
    bool _playing = false;
    bool _emitting = false;
};

}  // namespace engine
