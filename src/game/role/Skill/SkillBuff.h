#pragma once

#include "game/role/Skill/IBuff.h"

namespace Tezmo {

// A skill buff (strengths 8 and 17): raises the critical chance or the critical damage of the
// skills it is attached to, for the rest of the battle. Its value grows with its level.
class SkillBuff : public IBuff {
public:
    SkillBuff(int id, int lv);
};

}  // namespace Tezmo
