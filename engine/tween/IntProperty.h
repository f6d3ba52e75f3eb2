#pragma once

#include <functional>

#include "engine/tween/TweenProperty.h"

namespace engine {

// An integer counted from one value to another; the callback receives the rounded value on
// every update of the tween.
class IntProperty final : public TweenProperty {
public:
    using Setter = std::function<void(int)>;

    IntProperty(int from, int to, Setter onStep);

    void Capture() override {}
    void Apply(Ease ease, float t) override;

private:
    int _from = 0;
    int _to = 0;
    Setter _onStep;
};

}  // namespace engine
