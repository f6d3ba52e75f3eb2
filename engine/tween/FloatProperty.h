#pragma once

#include <functional>

#include "engine/tween/TweenProperty.h"

namespace engine {

// A float read through a getter when the tween starts (or given up front) and written
// through a setter.
class FloatProperty final : public TweenProperty {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    // With `angular` the value is an angle in degrees that turns by the shortest way.
    FloatProperty(Getter getter, Setter setter, float to, bool angular = false);
    FloatProperty(float from, float to, Setter setter);

    void Capture() override;
    void Apply(Ease ease, float t) override;

private:
    Getter _getter;
    Setter _setter;
    float _from = 0.0f;
    float _target = 0.0f;
    float _to = 0.0f;
    bool _angular = false;
};

}  // namespace engine
