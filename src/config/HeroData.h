#pragma once

#include <string>

#include "third/Table/ITableItem.h"
#include "third/Table/TableField.h"

namespace Framework::Scripts::Table::Data {

// The hero's base attributes; the battle loads hero 101.
class HeroData : public ITableItem {
public:
    int Id = 0;
    int Hp = 0;
    int Attack = 0;
    int Armor = 0;
    float CritiacalStrikeChange = 0.0f;
    float CritiacalStrikeDamage = 0.0f;
    std::string Prefab;

    int Key() const override { return Id; }

    // The columns the table reader binds, by name.
    static const TableFields<HeroData>& Fields();
};

}  // namespace Framework::Scripts::Table::Data
