#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tezmo {

// Named points of an actor's model, set on the template: above the head (hit-point bar and
// damage numbers), the body centre (where bullets land and death effects show) and the two
// muzzles (where bullets start).
class ManBody : public engine::Component {
public:
    engine::GameObject* Top() const { return _top.Get(); }
    engine::GameObject* Body() const { return _body.Get(); }
    engine::GameObject* LShoot() const { return _lShoot.Get(); }
    engine::GameObject* RShoot() const { return _rShoot.Get(); }

    void SetPoints(engine::GameObject* top, engine::GameObject* body, engine::GameObject* lShoot,
                   engine::GameObject* rShoot);

    // The world position of that point of `actor`, or of `actor` itself when it has no such
    // point (a brick); zero for no actor.
    static engine::Vector3 BodyPosition(const engine::GameObject* actor);
    static engine::Vector3 RShootPosition(const engine::GameObject* actor);
    static engine::Vector3 LShootPosition(const engine::GameObject* actor);

private:
    engine::Ref<engine::GameObject> _top;
    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::GameObject> _lShoot;
    engine::Ref<engine::GameObject> _rShoot;
};

}  // namespace Tezmo
