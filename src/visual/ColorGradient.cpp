/*
 * Sorts and limits the keys once on construction, so that Evaluate can walk them in order and
 * blend the two around a position.
 */
#include "visual/ColorGradient.h"

#include <algorithm>
#include <cmath>

namespace Tezmo {

namespace {

engine::ColorF Lerp(const engine::ColorF& a, const engine::ColorF& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

}  // namespace

ColorGradient::ColorGradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    for (Key& key : _keys)
        key.time = std::isfinite(key.time) ? std::clamp(key.time, 0.0f, 1.0f) : 0.0f;
    // Stable, so keys with equal times keep their given order and form a hard colour step.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

engine::ColorF ColorGradient::Evaluate(float t) const {
    if (_keys.empty()) return engine::ColorF::White();
    if (!std::isfinite(t) || t <= _keys.front().time) return _keys.front().color;
    if (t >= _keys.back().time) return _keys.back().color;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key& next = _keys[i];
        if (t > next.time) continue;
        const Key& previous = _keys[i - 1];
        const float span = next.time - previous.time;
        // Between keys at 0.25 and 0.75, t = 0.5 gives f = 0.5.
        const float f = span > 0.0f ? (t - previous.time) / span : 1.0f;
        return Lerp(previous.color, next.color, f);
    }
    return _keys.back().color;
}

}  // namespace Tezmo
