#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderCache.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/TextureLibrary.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

float Pick(Vector2 range) {
    return Random::Range(range.x, range.y);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void ParticleSystem::SetSettings(ParticleSettings settings) {
    _settings = std::move(settings);
    _settings.count = std::max(0, _settings.count);
    if (!(_settings.pixelsPerUnit > 0.0f)) _settings.pixelsPerUnit = 100.0f;
    if (!(_settings.duration >= 0.0f)) _settings.duration = 0.0f;
    _asset =
        _settings.texture.empty() ? nullptr : TextureLibrary::Instance().Find(_settings.texture);
}

void ParticleSystem::Play() {
    SetUpdating(true);
    _particles.clear();
    _time = 0.0f;
    _playing = true;
    _emitting = true;
    Emit();
}

void ParticleSystem::Stop() {
    _playing = false;
    _emitting = false;
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Emit() {
    _particles.reserve(_particles.size() + _settings.count);
    for (int i = 0; i < _settings.count; ++i) {
        Particle p;
        p.lifetime = std::max(0.01f, Pick(_settings.lifetime));
        const float speed = Pick(_settings.speed);
        const float angle = Pick(_settings.angle) * kDegrees;
        const Vector3 direction{std::cos(angle), std::sin(angle), 0.0f};
        p.position = direction * _settings.radius;
        p.velocity = direction * speed;
        p.rotation = 0.0f;
        p.spin = Pick(_settings.spin);
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    // Stopped with nothing left on screen: nothing changes until the next Play.
    if (!_playing && _particles.empty()) {
        SetUpdating(false);
        return;
    }
    // Read once: the particles' floats could alias the settings' as far as the compiler knows.
    const float fall = _settings.gravity * seconds;
    bool anyDied = false;
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity.y -= fall;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
        anyDied |= p.age >= p.lifetime;
    }
    if (anyDied) std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    _time += seconds;
    if (_time < _settings.duration) return;
    if (_settings.looping && _emitting && _settings.duration > 0.0f) {
        _time = std::fmod(_time, _settings.duration);
        Emit();
        return;
    }
    _time = _settings.duration;
    _emitting = false;
    if (_particles.empty()) _playing = false;
}

float ParticleSystem::Progress(const Particle& p) const {
    return std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
}

Vector2 ParticleSystem::ParticleSize(const Particle& p) const {
    if (!_asset) return {};
    const float scale = Lerp(_settings.startScale, _settings.endScale, Progress(p));
    return _asset->nativeSize * (scale / _settings.pixelsPerUnit);
}

Bounds ParticleSystem::bounds() const {
    const Transform& t = transform();
    Bounds box{t.position(), Vector3::zero()};
    const Vector3 scale = t.lossyScale();
    const float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    for (const Particle& p : _particles) {
        const Vector2 size = ParticleSize(p);
        // A turned quad reaches at most its half diagonal from the centre.
        const float reach = 0.5f * std::sqrt(size.x * size.x + size.y * size.y) * grow;
        const Vector3 c = t.TransformPoint(p.position);
        box = box.Encapsulate(c - Vector3{reach, reach, 0.0f})
                  .Encapsulate(c + Vector3{reach, reach, 0.0f});
    }
    return box;
}

void ParticleSystem::Render(const RenderContext& context) {
    if (!_asset || _particles.empty()) return;
    const Look look =
        MaterialLook(_settings.color, _settings.additive ? BlendMode::Additive : BlendMode::Alpha);
    const Texture* texture =
        context.cache.Sprite(*_asset, context.camera.pixelsPerUnit() / _settings.pixelsPerUnit);
    if (!texture) return;
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    SpriteQuad quad;
    quad.blend = look.blend;
    quad.clip = look.clip;
    for (const Particle& p : _particles) {
        const float progress = Progress(p);
        ColorF tint = look.tint;
        tint.a *= Lerp(_settings.startAlpha, _settings.endAlpha, progress);
        quad.tint = tint.ToColor();
        if (quad.tint.a == 0) continue;
        const Vector2 size = ParticleSize(p);
        const float hx = 0.5f * size.x * std::fabs(scale.x),
                    hy = 0.5f * size.y * std::fabs(scale.y);
        const float c = std::cos(p.rotation * kDegrees), s = std::sin(p.rotation * kDegrees);
        const Vector3 right{c * hx, s * hx, 0.0f}, up{-s * hy, c * hy, 0.0f};
        const Vector3 centre = t.TransformPoint(p.position);
        quad.corners = {centre - right - up, centre + right - up, centre + right + up,
                        centre - right + up};
        quad.Draw(context.device, context.camera, *texture);
    }
}

}  // namespace engine
