#pragma once

#include "game/role/Skill/IBuff.h"

namespace Tezmo {

// An attribute buff (strengths 3 to 6): raises one of the hero's attributes for every blow
// for a number of waves. Every gain adds one more buff of the record's Value.
class NormalBuff : public IBuff {
public:
    NormalBuff(int id, int lv);

    // Shows the attribute's effect at the holder (the hero); the buff itself works through
    // the strength system's totals.
    void Excute(engine::GameObject* holder) override;

    // Waves left; starts at the record's ActionLevel.
    int Wave = 0;
};

}  // namespace Tezmo
