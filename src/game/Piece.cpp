#include "game/Piece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/sub/Locator.h"
#include "game/system/EffectSystem.h"
#include "manager/GameFacade.h"
#include "third/GamePool.h"

namespace Tezmo {

namespace {
constexpr float kOvershoot = 0.15f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr const char* kBreakSound = "explision";
}  // namespace

void Piece::Init(GamePool* pool) {
    _pool = pool;
    _poolAlive = pool ? pool->LifetimeToken() : std::weak_ptr<const void>();
}

void Piece::Appear(engine::Vector3 scale) {
    engine::Transform& t = transform();
    t.SetLocalScale({0.2f, 0.2f, 0.02f});
    // Two chains run side by side; in the last tenth of a second both set the whole scale, so
    // whichever is updated last in a frame decides it.
    const float sx = scale.x;
    const float sy = scale.y;
    engine::Tween::ScaleX(t, sx + kOvershoot, kGrowSeconds).OnComplete([&t, sx] {
        engine::Tween::ScaleTo(t, engine::Vector3{sx, sx, sx}, kSettleSeconds);
    });
    engine::Tween::ScaleY(t, sy + kOvershoot, kGrowSeconds).OnComplete([&t, sy] {
        engine::Tween::ScaleTo(t, engine::Vector3{sy, sy, sy}, kSettleSeconds);
    });
}

void Piece::Hit(const DamageInfo&) {
    if (auto* locator = GetComponent<Locator>()) locator->BrokenConnect();
    PlayEffect();
    PlayAudio();
    return_to_pool();
}

void Piece::PlayEffect() {
    engine::GameObject* effect = EffectSystem::Instance().GetElementBroken(_colorType);
    if (!effect) return;
    effect->transform().SetPosition(transform().position());
}

void Piece::PlayAudio() {
    GameFacade::Instance().TzAudioManager().PlayAudio(kBreakSound, false, true, false);
}

void Piece::return_to_pool() {
    if (_pool && !_poolAlive.expired()) {
        _pool->ReturnObject(&gameObject());
        return;
    }
    // The pool went away with its board; nothing is left to keep the brick in.
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace Tezmo
