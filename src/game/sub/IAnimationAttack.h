#pragma once

namespace Tezmo {

// What an actor does at the strike frame of its attack clip. The actor base `Man` implements
// it (a monster fires its weapon; the hero does nothing), and AnimationListener calls it.
class IAnimationAttack {
public:
    virtual ~IAnimationAttack() = default;
    virtual void AnimationAttackTrigger() = 0;
};

}  // namespace Tezmo
