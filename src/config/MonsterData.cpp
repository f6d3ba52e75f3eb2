/*
 * Gives the table reader the link between monster columns and MonsterData members, as a single
 * list constructed when first asked for.
 */
#include "config/MonsterData.h"

namespace Framework::Scripts::Table::Data {

const TableFields<MonsterData>& MonsterData::Fields() {
    using Field = TableField<MonsterData>;
    // The typed factory has to agree with the member: Speed is an int, while Size and AttackRange
    // are strings stored unparsed, leaving their interpretation to whoever reads the record.
    static const TableFields<MonsterData> fields{
        Field::Int("Id", &MonsterData::Id),
        Field::Int("Type", &MonsterData::Type),
        Field::Int("Hp", &MonsterData::Hp),
        Field::Int("Attack", &MonsterData::Attack),
        Field::Int("Armor", &MonsterData::Armor),
        Field::Float("CritiacalStrikeChange", &MonsterData::CritiacalStrikeChange),
        Field::Float("CritiacalStrikeDamage", &MonsterData::CritiacalStrikeDamage),
        Field::Int("Gold", &MonsterData::Gold),
        Field::Int("Xp", &MonsterData::Xp),
        Field::String("Prefab", &MonsterData::Prefab),
        Field::Int("Speed", &MonsterData::Speed),
        Field::String("Size", &MonsterData::Size),
        Field::String("AttackRange", &MonsterData::AttackRange),
    };
    return fields;
}

}  // namespace Framework::Scripts::Table::Data
