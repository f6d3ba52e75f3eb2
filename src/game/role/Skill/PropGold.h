#pragma once

#include "game/role/Skill/IProp.h"

namespace Tezmo {

// Strength 1: the record's Value in gold at once, without the wave's gold bonus.
class PropGold : public IProp {
public:
    void Excute() override;
};

}  // namespace Tezmo
