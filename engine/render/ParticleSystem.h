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
    struct Particle {
        Vector3 position;  // local
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
    };

    const ParticleSettings& settings() const { return _settings; }
    void SetSettings(ParticleSettings settings);

    void Play();
    void Stop();
    void Clear() { _particles.clear(); }
    bool isPlaying() const { return _playing; }
    float time() const { return _time; }
    float duration() const { return _settings.duration; }
    const std::vector<Particle>& particles() const { return _particles; }
    size_t particleCount() const { return _particles.size(); }

    // Advances the simulation; Update calls it with the frame's game delta.
    void Simulate(float seconds);

    Bounds bounds() const override;
    void Render(const RenderContext& context) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit();
    Vector2 ParticleSize(const Particle& p) const;
    float Progress(const Particle& p) const;

    ParticleSettings _settings;
    std::shared_ptr<const TextureAsset> _asset;
    std::vector<Particle> _particles;
    float _time = 0.0f;
    bool _playing = false;
    bool _emitting = false;
};

}  // namespace engine
