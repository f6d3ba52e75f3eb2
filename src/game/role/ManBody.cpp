/*
 * Finds where on an actor bullets start or land, with a coarser position when the exact point is
 * missing. The static getters share one helper and differ only in the member getter they pass to
 * it. SetPoints supplies the nodes that are read.
 */
#include "game/role/ManBody.h"

#include "engine/core/GameObject.h"

namespace Tezmo {

namespace {

// An actor without a ManBody and one whose point is unset are treated alike: both give the actor's
// own position. A null actor gives zero, which callers cannot tell from an actor standing at the
// origin.
engine::Vector3 point_or_actor(const engine::GameObject* actor,
                               engine::GameObject* (ManBody::*point)() const) {
    if (!actor) return engine::Vector3::zero();
    const auto* body = actor->GetComponent<ManBody>();
    const engine::GameObject* node = body ? (body->*point)() : nullptr;
    return node ? node->transform().position() : actor->transform().position();
}

}  // namespace

void ManBody::SetPoints(engine::GameObject* top, engine::GameObject* body,
                        engine::GameObject* lShoot, engine::GameObject* rShoot) {
    _top = top;
    _body = body;
    _lShoot = lShoot;
    _rShoot = rShoot;
}

engine::Vector3 ManBody::BodyPosition(const engine::GameObject* actor) {
    return point_or_actor(actor, &ManBody::Body);
}

engine::Vector3 ManBody::RShootPosition(const engine::GameObject* actor) {
    return point_or_actor(actor, &ManBody::RShoot);
}

engine::Vector3 ManBody::LShootPosition(const engine::GameObject* actor) {
    return point_or_actor(actor, &ManBody::LShoot);
}

}  // namespace Tezmo
