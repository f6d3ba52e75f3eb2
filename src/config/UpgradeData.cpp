/*
 * Connects the upgrade columns with UpgradeData members for the table reader, through one list
 * that all calls share.
 */
#include "config/UpgradeData.h"

namespace Framework::Scripts::Table::Data {

const TableFields<UpgradeData>& UpgradeData::Fields() {
    using Field = TableField<UpgradeData>;
    // NameId is a number here, and Icon is the only text column.
    static const TableFields<UpgradeData> fields{
        Field::Int("Id", &UpgradeData::Id),
        Field::Int("NameId", &UpgradeData::NameId),
        Field::Int("Item", &UpgradeData::Item),
        Field::Int("Value", &UpgradeData::Value),
        Field::Int("NeedGold", &UpgradeData::NeedGold),
        Field::String("Icon", &UpgradeData::Icon),
    };
    return fields;
}

}  // namespace Framework::Scripts::Table::Data
