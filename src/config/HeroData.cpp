/*
 * Ties each hero column name to the HeroData member that receives it, in one list built on the
 * first call and shared afterwards.
 */
#include "config/HeroData.h"

namespace Framework::Scripts::Table::Data {

const TableFields<HeroData>& HeroData::Fields() {
    using Field = TableField<HeroData>;
    // Binding goes by these strings, so renaming a member must leave its quoted name alone.
    static const TableFields<HeroData> fields{
        Field::Int("Id", &HeroData::Id),
        Field::Int("Hp", &HeroData::Hp),
        Field::Int("Attack", &HeroData::Attack),
        Field::Int("Armor", &HeroData::Armor),
        Field::Float("CritiacalStrikeChange", &HeroData::CritiacalStrikeChange),
        Field::Float("CritiacalStrikeDamage", &HeroData::CritiacalStrikeDamage),
        Field::String("Prefab", &HeroData::Prefab),
    };
    return fields;
}

}  // namespace Framework::Scripts::Table::Data
