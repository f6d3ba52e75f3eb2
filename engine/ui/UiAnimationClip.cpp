/*
 * Evaluates the scale and alpha tracks of a clip at a given time. Both methods run Sample over the
 * one key list, with a getter that picks the value; keys that lack it are passed over.
 */
#include "engine/ui/UiAnimationClip.h"

namespace engine {

namespace {

template <class T, class Get>
std::optional<T> Sample(const std::vector<UiAnimationClip::Key>& keys, float time, Get get) {
    const UiAnimationClip::Key* before = nullptr;
    for (const auto& key : keys) {
        const auto& value = get(key);
        if (!value) continue;
        // The first key at or after `time` ends the search, which is why the keys must be sorted.
        if (key.time >= time) {
            if (!before || key.time <= before->time) return *value;
            // Keys of 0 at 1 s and 1 at 3 s give t = 0.25 at 1.5 s, so the result is 0.25.
            const float t = (time - before->time) / (key.time - before->time);
            const T from = *get(*before);
            return from + (*value - from) * t;
        }
        before = &key;
    }
    if (before) return *get(*before);
    return std::nullopt;
}

}  // namespace

std::optional<Vector2> UiAnimationClip::ScaleAt(float time) const {
    return Sample<Vector2>(keys, time,
                           [](const Key& k) -> const std::optional<Vector2>& { return k.scale; });
}

std::optional<float> UiAnimationClip::AlphaAt(float time) const {
    return Sample<float>(keys, time,
                         [](const Key& k) -> const std::optional<float>& { return k.alpha; });
}

}  // namespace engine
