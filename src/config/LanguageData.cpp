/*
 * Pairs the integer Id and the four language columns with the members of LanguageData, in a list
 * created on first use.
 */
#include "config/LanguageData.h"

namespace Framework::Scripts::Table::Data {

const TableFields<LanguageData>& LanguageData::Fields() {
    using Field = TableField<LanguageData>;
    // A further language needs both a member and an entry here.
    static const TableFields<LanguageData> fields{
        Field::Int("Id", &LanguageData::Id),
        Field::String("Chinese", &LanguageData::Chinese),
        Field::String("English", &LanguageData::English),
        Field::String("TraditionalChinese", &LanguageData::TraditionalChinese),
        Field::String("Japanese", &LanguageData::Japanese),
    };
    return fields;
}

}  // namespace Framework::Scripts::Table::Data
