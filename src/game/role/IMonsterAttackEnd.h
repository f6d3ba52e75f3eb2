#pragma once

namespace Tezmo {

// Told when a monster's attack clip has played through (the monster's AI goes back to idle).
class IMonsterAttackEnd {
public:
    virtual ~IMonsterAttackEnd() = default;
    virtual void OnAttackEnd() = 0;
};

}  // namespace Tezmo
