#pragma once

#include <string>

#include "third/Table/ITableItem.h"
#include "third/Table/TableField.h"

namespace Framework::Scripts::Table::Data {

// A strength offered at level-up: prop, buff, skill or chain.
class HeroSkillData : public ITableItem {
public:
    int Id = 0;
    int HeroId = 0;
    int Rank = 0;
    int RankName = 0;
    int Name = 0;
    int Detail = 0;
    int Type = 0;
    float InitValue = 0.0f;
    float Value = 0.0f;
    int ShowAdd = 0;
    int MaxNum = 0;
    std::string ExcludeID;
    int ActionLevel = 0;
    std::string PreID;
    int InheritLimit = 0;
    std::string AttackRange;
    std::string Icon;

    int Key() const override { return Id; }

    // The columns the table reader binds, by name.
    static const TableFields<HeroSkillData>& Fields();
};

}  // namespace Framework::Scripts::Table::Data
