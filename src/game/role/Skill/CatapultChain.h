#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IEndChain.h"

namespace Tezmo {

struct ChainParam;

// When a blow lands: ceil(S) bouncing bullets from the struck target to other monsters picked
// at random, each striking for a share of the triggering blow.
class CatapultChain : public IChain, public IEndChain {
public:
    static constexpr float kFlight = 0.5f;
    static constexpr int kBulletLevel = 2;

    CatapultChain() = default;

    // Without a target (the whirlwind's blows) there is nothing to bounce from.
    void EndChain(ChainParam& param) override;

    float DamagePer() const { return _damagePer; }

private:
    // Every monster in the scene but the origin, dying ones included.
    std::vector<engine::GameObject*> candidates() const;
    void shoot(engine::GameObject* target, int damage, bool isCriti);

    engine::Ref<engine::GameObject> _releaser;
    engine::Ref<engine::GameObject> _origin;
    float _damagePer = 0.35f;
};

}  // namespace Tezmo
