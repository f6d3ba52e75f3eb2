#pragma once

#include <string>

#include "third/Table/ITableItem.h"
#include "third/Table/TableField.h"

namespace Framework::Scripts::Table::Data {

// One localized text in the four languages.
class LanguageData : public ITableItem {
public:
    int Id = 0;
    std::string Chinese;
    std::string English;
    std::string TraditionalChinese;
    std::string Japanese;

    int Key() const override { return Id; }

    // The columns the table reader binds, by name.
    static const TableFields<LanguageData>& Fields();
};

}  // namespace Framework::Scripts::Table::Data
