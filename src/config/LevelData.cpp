/*
 * Lists the columns of a wave row with the LevelData members they fill, built on the first call
 * and reused by later ones.
 */
#include "config/LevelData.h"

namespace Framework::Scripts::Table::Data {

const TableFields<LevelData>& LevelData::Fields() {
    using Field = TableField<LevelData>;
    // There is no Id column: Wave is the value that Key() returns. The quoted names, "HpBounus"
    // included, are what the reader looks up, so their spelling belongs to the table's format.
    static const TableFields<LevelData> fields{
        Field::Int("Wave", &LevelData::Wave),
        Field::String("ColorShow", &LevelData::ColorShow),
        Field::String("MonsterPool", &LevelData::MonsterPool),
        Field::Int("MonsterNum", &LevelData::MonsterNum),
        Field::String("BossPool", &LevelData::BossPool),
        Field::Int("BossNum", &LevelData::BossNum),
        Field::Float("HpBounus", &LevelData::HpBounus),
        Field::Float("AttackBonus", &LevelData::AttackBonus),
        Field::Float("ArmorBonus", &LevelData::ArmorBonus),
        Field::Float("CritiacalStrikeChangeBonus", &LevelData::CritiacalStrikeChangeBonus),
        Field::Float("CritiacalStrikeDamageBonus", &LevelData::CritiacalStrikeDamageBonus),
        Field::Int("GoldBonus", &LevelData::GoldBonus),
        Field::Int("XpBonus", &LevelData::XpBonus),
    };
    return fields;
}

}  // namespace Framework::Scripts::Table::Data
