#pragma once

#include <string>
#include <vector>

#include "third/Table/ITableItem.h"

namespace Framework::Scripts::Table {

// What every keyed design table offers without knowing its record type.
class ITableManager {
public:
    virtual ~ITableManager() = default;
    // The resource name of the table, for example "Tables/HeroData".
    virtual std::string TableName() const = 0;
    // The records in file order.
    virtual std::vector<const ITableItem*> TableData() const = 0;
};

}  // namespace Framework::Scripts::Table
