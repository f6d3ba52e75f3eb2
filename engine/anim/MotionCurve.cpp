#include "engine/anim/MotionCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Math.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// One number fills both axes, so "scale": 1.05 becomes (1.05, 1.05); a malformed value leaves the
// fallback.
Vector2 ReadPair(const nlohmann::json& value, Vector2 fallback) {
    if (value.is_number()) {
        const float v = value.get<float>();
        return {v, v};
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
        return {value[0].get<float>(), value[1].get<float>()};
    Log::Warning("animation motion: expected a number or [x, y], got {}", value.dump());
    return fallback;
}

std::optional<MotionCurve::Key> ReadKey(const nlohmann::json& key) {
    if (!key.is_object() || !key.contains("time") || !key["time"].is_number()) {
        Log::Warning("animation motion: a key needs a numeric \"time\": {}", key.dump());
        return std::nullopt;
    }
    MotionCurve::Key out;
    out.time = std::max(0.0f, key["time"].get<float>());
    if (key.contains("offset")) out.offset = ReadPair(key["offset"], out.offset);
    if (key.contains("scale")) out.scale = ReadPair(key["scale"], out.scale);
    if (key.contains("angle") && key["angle"].is_number()) out.angle = key["angle"].get<float>();
    return out;
}

MotionCurve::Key Blend(const MotionCurve::Key& a, const MotionCurve::Key& b, float t) {
    MotionCurve::Key out;
    out.offset = a.offset + (b.offset - a.offset) * t;
    out.scale = a.scale + (b.scale - a.scale) * t;
    out.angle = a.angle + (b.angle - a.angle) * t;
    return out;
}

}  // namespace

MotionCurve MotionCurve::FromJson(const nlohmann::json& clip) {
    MotionCurve curve;
    if (auto it = clip.find("motion"); it != clip.end() && it->is_array()) {
        for (const auto& key : *it) {
            if (auto parsed = ReadKey(key)) curve._keys.push_back(*parsed);
        }
    }
    // Stable, so keys with equal times keep their document order, and the last of them is the one
    // Sample starts from at that time.
    std::stable_sort(curve._keys.begin(), curve._keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    if (auto it = clip.find("spin"); it != clip.end() && it->is_number())
        curve._spin = it->get<float>();
    return curve;
}

MotionCurve::Key MotionCurve::Sample(float time) const {
    Key pose;
    if (!_keys.empty()) {
        auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
        if (next == _keys.begin()) {
            pose = _keys.front();
        } else if (next == _keys.end()) {
            pose = _keys.back();
        } else {
            const Key& prev = *(next - 1);
            const float span = next->time - prev.time;
            const float t = span > 0.0f ? (time - prev.time) / span : 1.0f;
            pose = Blend(prev, *next, SmoothStep(std::clamp(t, 0.0f, 1.0f)));
        }
    }
    pose.time = time;
    pose.angle += _spin * time;
    return pose;
}

}  // namespace engine
