#pragma once

#include <string>

#include "third/Table/ITableItem.h"
#include "third/Table/TableField.h"

namespace Framework::Scripts::Table::Data {

// A monster or boss: base stats, reward, footprint and reach.
class MonsterData : public ITableItem {
public:
    int Id = 0;
    int Type = 0;
    int Hp = 0;
    int Attack = 0;
    int Armor = 0;
    float CritiacalStrikeChange = 0.0f;
    float CritiacalStrikeDamage = 0.0f;
    int Gold = 0;
    int Xp = 0;
    std::string Prefab;
    int Speed = 0;
    std::string Size;
    std::string AttackRange;

    int Key() const override { return Id; }

    // The columns the table reader binds, by name.
    static const TableFields<MonsterData>& Fields();
};

}  // namespace Framework::Scripts::Table::Data
