#pragma once

#include <string>

#include "third/Table/ITableItem.h"
#include "third/Table/TableField.h"

namespace Framework::Scripts::Table::Data {

// One wave: its colours, monsters and bonuses.
class LevelData : public ITableItem {
public:
    int Wave = 0;
    std::string ColorShow;
    std::string MonsterPool;
    int MonsterNum = 0;
    std::string BossPool;
    int BossNum = 0;
    float HpBounus = 0.0f;
    float AttackBonus = 0.0f;
    float ArmorBonus = 0.0f;
    float CritiacalStrikeChangeBonus = 0.0f;
    float CritiacalStrikeDamageBonus = 0.0f;
    int GoldBonus = 0;
    int XpBonus = 0;

    int Key() const override { return Wave; }

    // The columns the table reader binds, by name.
    static const TableFields<LevelData>& Fields();
};

}  // namespace Framework::Scripts::Table::Data
