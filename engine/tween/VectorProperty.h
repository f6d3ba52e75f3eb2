#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// A Vector3 read through a getter when the tween starts and written through a setter.
class VectorProperty final : public TweenProperty {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // With `angular` each axis is an angle in degrees that turns by the shortest way.
    VectorProperty(Getter getter, Setter setter, Vector3 to, bool angular = false);

    void Capture() override;
    void Apply(Ease ease, float t) override;

private:
    Getter _getter;
    Setter _setter;
    Vector3 _from;
    Vector3 _target;
    Vector3 _to;
    bool _angular = false;
};

}  // namespace engine
