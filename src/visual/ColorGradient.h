#pragma once

#include <vector>

#include "engine/render/ColorF.h"

namespace Tezmo {

// Colour keys over positions 0 to 1, blended linearly between keys. Before the first key the
// first colour holds, after the last the last; without keys it is white.
class ColorGradient {
public:
    struct Key {
        float time = 0.0f;
        engine::ColorF color;
    };

    ColorGradient() = default;
    // Keys are kept sorted by time; times are clamped to 0..1.
    explicit ColorGradient(std::vector<Key> keys);

    const std::vector<Key>& keys() const { return _keys; }
    engine::ColorF Evaluate(float t) const;

private:
    std::vector<Key> _keys;
};

}  // namespace Tezmo
