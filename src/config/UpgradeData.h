#pragma once

#include <string>

#include "third/Table/ITableItem.h"
#include "third/Table/TableField.h"

namespace Framework::Scripts::Table::Data {

// A permanent upgrade of the hero bought with gold.
class UpgradeData : public ITableItem {
public:
    int Id = 0;
    int NameId = 0;
    int Item = 0;
    int Value = 0;
    int NeedGold = 0;
    std::string Icon;

    int Key() const override { return Id; }

    // The columns the table reader binds, by name.
    static const TableFields<UpgradeData>& Fields();
};

}  // namespace Framework::Scripts::Table::Data
