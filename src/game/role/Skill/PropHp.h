#pragma once

#include "game/role/Skill/IProp.h"

namespace Tezmo {

// Strength 2: heals the hero by the record's Value as a fraction of his maximum hit points,
// never above the maximum.
class PropHp : public IProp {
public:
    void Excute() override;
};

}  // namespace Tezmo
