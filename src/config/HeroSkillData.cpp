/*
 * Describes to the table reader how a skill row fills a HeroSkillData: a column name, a value type
 * and a target member per entry, in a list that is built once.
 */
#include "config/HeroSkillData.h"

namespace Framework::Scripts::Table::Data {

const TableFields<HeroSkillData>& HeroSkillData::Fields() {
    using Field = TableField<HeroSkillData>;
    // RankName, Name and Detail are bound as integers, not as text. ExcludeID, PreID and
    // AttackRange are kept as strings, so this binding does no splitting or conversion of them.
    static const TableFields<HeroSkillData> fields{
        Field::Int("Id", &HeroSkillData::Id),
        Field::Int("HeroId", &HeroSkillData::HeroId),
        Field::Int("Rank", &HeroSkillData::Rank),
        Field::Int("RankName", &HeroSkillData::RankName),
        Field::Int("Name", &HeroSkillData::Name),
        Field::Int("Detail", &HeroSkillData::Detail),
        Field::Int("Type", &HeroSkillData::Type),
        Field::Float("InitValue", &HeroSkillData::InitValue),
        Field::Float("Value", &HeroSkillData::Value),
        Field::Int("ShowAdd", &HeroSkillData::ShowAdd),
        Field::Int("MaxNum", &HeroSkillData::MaxNum),
        Field::String("ExcludeID", &HeroSkillData::ExcludeID),
        Field::Int("ActionLevel", &HeroSkillData::ActionLevel),
        Field::String("PreID", &HeroSkillData::PreID),
        Field::Int("InheritLimit", &HeroSkillData::InheritLimit),
        Field::String("AttackRange", &HeroSkillData::AttackRange),
        Field::String("Icon", &HeroSkillData::Icon),
    };
    return fields;
}

}  // namespace Framework::Scripts::Table::Data
