#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    return Random::Looks().Range(range.x, range.y);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Replaces unusable values; the negated comparisons catch NaN too. Sparks in flight keep their
// rolled lifetime, speed, angle and spin, but gravity, radius, scale, alpha and colour are read
// when a state is computed, so new values affect them at once.
void ParticleSystem::SetSettings(ParticleSettings settings) {
    _settings = std::move(settings);
    _settings.count = std::max(0, _settings.count);
    if (!(_settings.pixelsPerUnit > 0.0f)) _settings.pixelsPerUnit = 100.0f;
    if (!(_settings.duration >= 0.0f)) _settings.duration = 0.0f;
    _asset =
        _settings.texture.empty() ? nullptr : TextureLibrary::Instance().Find(_settings.texture);
}

void ParticleSystem::Play() {
    // Simulate switches updating off once the system is idle, so each Play has to switch it on
    // again.
    SetUpdating(true);
    Clear();
    _time = 0.0f;
    _playing = true;
    _emitting = true;
    Emit();
}

// Leaves the sparks and the updating alone, so live particles finish their flight while time()
// stands still.
void ParticleSystem::Stop() {
    _playing = false;
    _emitting = false;
}

void ParticleSystem::Clear() {
    _sparks.clear();
    _bursts.clear();
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Emit() {
    // No burst is recorded without sparks.
    if (_settings.count == 0) return;
    _sparks.reserve(_sparks.size() + _settings.count);
    float shortest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < _settings.count; ++i) {
        Spark spark;
        // The floor keeps the division by lifetime in Progress away from zero.
        spark.lifetime = std::max(0.01f, Pick(_settings.lifetime));
        spark.speed = Pick(_settings.speed);
        spark.angle = Pick(_settings.angle) * kDegrees;
        spark.spin = Pick(_settings.spin);
        shortest = std::min(shortest, spark.lifetime);
        _sparks.push_back(spark);
    }
    // Appended last, like its sparks, which keeps the two lists in the same order.
    _bursts.push_back({0.0f, shortest, static_cast<size_t>(_settings.count)});
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    // Stopped with nothing left on screen: nothing changes until the next Play.
    if (!_playing && _sparks.empty()) {
        SetUpdating(false);
        return;
    }
    bool anyDied = false;
    // A step costs one addition per burst; the sparks are walked only when a burst has reached its
    // shortest lifetime.
    for (Burst& burst : _bursts) {
        burst.age += seconds;
        anyDied |= burst.age >= burst.nextDeath;
    }
    if (anyDied) BuryTheDead();
    if (!_playing) return;
    _time += seconds;
    if (_time < _settings.duration) return;
    // A zero duration takes the one-shot path below, which also keeps fmod from dividing by zero.
    if (_settings.looping && _emitting && _settings.duration > 0.0f) {
        // The overshoot carries into the next cycle: with duration 1, a time of 1.15 becomes 0.15.
        // The new burst itself starts at age 0, and a step spanning several cycles emits just one.
        _time = std::fmod(_time, _settings.duration);
        Emit();
        return;
    }
    _time = _settings.duration;
    _emitting = false;
    // Past the duration the system still counts as playing until its last spark dies. The next
    // Simulate then stops the updating.
    if (_sparks.empty()) _playing = false;
}

// Compacts _sparks in place, keeping their order. `write` never passes `read`, so no unread spark
// is overwritten. A burst aged 0.55 with lifetimes 0.5, 0.8 and 0.6 keeps the last two, and its
// nextDeath becomes 0.6.
void ParticleSystem::BuryTheDead() {
    size_t read = 0;
    size_t write = 0;
    for (Burst& burst : _bursts) {
        // Taken from the old count, before the survivors' count replaces it below.
        const size_t end = read + burst.count;
        const size_t first = write;  // where this burst's survivors start
        float shortest = std::numeric_limits<float>::infinity();
        for (; read < end; ++read) {
            const Spark& spark = _sparks[read];
            if (burst.age >= spark.lifetime) continue;
            shortest = std::min(shortest, spark.lifetime);
            _sparks[write++] = spark;
        }
        burst.count = write - first;
        burst.nextDeath = shortest;
    }
    _sparks.resize(write);
    std::erase_if(_bursts, [](const Burst& burst) { return burst.count == 0; });
}

// `visit` must not add or remove sparks or bursts, since the loop holds references and indices
// into both.
template <class Visit>
void ParticleSystem::ForEachSpark(Visit&& visit) const {
    size_t at = 0;
    for (const Burst& burst : _bursts) {
        for (const size_t end = at + burst.count; at < end; ++at)
            visit(_sparks[at], burst.age);
    }
}

// Closed-form flight: distance along the direction, less half gravity times age squared. With
// speed 2, angle 0, radius 0 and gravity 4, age 0.5 gives position (1, -0.5) and velocity (2, -2).
ParticleSystem::Particle ParticleSystem::StateOf(const Spark& spark, float age) const {
    const Vector3 direction{std::cos(spark.angle), std::sin(spark.angle), 0.0f};
    const float fall = _settings.gravity * age;
    Particle p;
    p.position =
        direction * (_settings.radius + spark.speed * age) - Vector3{0.0f, 0.5f * fall * age, 0.0f};
    p.velocity = direction * spark.speed - Vector3{0.0f, fall, 0.0f};
    p.age = age;
    p.lifetime = spark.lifetime;
    p.rotation = spark.spin * age;
    return p;
}

std::vector<ParticleSystem::Particle> ParticleSystem::particles() const {
    std::vector<Particle> states;
    states.reserve(_sparks.size());
    ForEachSpark([&](const Spark& spark, float age) { states.push_back(StateOf(spark, age)); });
    return states;
}

namespace {

float Progress(const ParticleSystem::Particle& p) {
    return std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
}

}  // namespace

Vector2 ParticleSystem::ParticleSize(float progress) const {
    if (!_asset) return {};
    const float scale = Lerp(_settings.startScale, _settings.endScale, progress);
    return _asset->nativeSize * (scale / _settings.pixelsPerUnit);
}

Bounds ParticleSystem::bounds() const {
    const Transform& t = transform();
    // Starts as a point at the object, so the box is valid without particles and contains the
    // object's position.
    Bounds box{t.position(), Vector3::zero()};
    const Vector3 scale = t.lossyScale();
    // The larger axis scale serves both axes, so the box may be wider than the particles but
    // covers them at any spin.
    const float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    ForEachSpark([&](const Spark& spark, float age) {
        const Particle p = StateOf(spark, age);
        const Vector2 size = ParticleSize(Progress(p));
        // A turned quad reaches at most its half diagonal from the centre.
        const float reach = 0.5f * std::sqrt(size.x * size.x + size.y * size.y) * grow;
        const Vector3 c = t.TransformPoint(p.position);
        box = box.Encapsulate(c - Vector3{reach, reach, 0.0f})
                  .Encapsulate(c + Vector3{reach, reach, 0.0f});
    });
    return box;
}

void ParticleSystem::Render(const RenderContext& context) {
    if (!_asset || _sparks.empty()) return;
    const Look look =
        MaterialLook(_settings.color, _settings.additive ? BlendMode::Additive : BlendMode::Alpha);
    // Screen pixels per texture pixel at scale 1: a camera at 50 pixels per unit and a texture at
    // 100 ask for 0.5.
    const Texture* texture =
        context.cache.Sprite(*_asset, context.camera.pixelsPerUnit() / _settings.pixelsPerUnit);
    if (!texture) return;
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    // One quad serves all sparks; only its tint and corners change between draws.
    SpriteQuad quad;
    quad.blend = look.blend;
    quad.clip = look.clip;
    ForEachSpark([&](const Spark& spark, float age) {
        const Particle p = StateOf(spark, age);
        const float progress = Progress(p);
        ColorF tint = look.tint;
        tint.a *= Lerp(_settings.startAlpha, _settings.endAlpha, progress);
        quad.tint = tint.ToColor();
        // Skips just this spark, once its alpha rounds to 0 in 8 bits.
        if (quad.tint.a == 0) return;
        const Vector2 size = ParticleSize(progress);
        // Absolute scales keep a mirrored object from flipping its sprites. The object's rotation
        // moves the centres, while each quad turns by its own spin alone.
        const float hx = 0.5f * size.x * std::fabs(scale.x),
                    hy = 0.5f * size.y * std::fabs(scale.y);
        const float c = std::cos(p.rotation * kDegrees), s = std::sin(p.rotation * kDegrees);
        // Half-edge vectors of the turned quad; adding and subtracting them from the centre gives
        // the four corners.
        const Vector3 right{c * hx, s * hx, 0.0f}, up{-s * hy, c * hy, 0.0f};
        const Vector3 centre = t.TransformPoint(p.position);
        quad.corners = {centre - right - up, centre + right - up, centre + right + up,
                        centre - right + up};
        quad.Draw(context.device, context.camera, *texture);
    });
}

}  // namespace engine
