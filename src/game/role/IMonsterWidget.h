#pragma once

namespace Tezmo {

// A board marker of a monster (its attack-range warning, its link tag) that is released the
// moment the monster dies.
class IMonsterWidget {
public:
    virtual ~IMonsterWidget() = default;
    virtual void Release() = 0;
};

}  // namespace Tezmo
