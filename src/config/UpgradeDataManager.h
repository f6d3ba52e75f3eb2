#pragma once

#include <string>

#include "config/UpgradeData.h"
#include "third/Table/TableManager.h"

namespace Framework::Scripts::Table::Data {

// The table "Tables/UpgradeData", keyed by Id.
class UpgradeDataManager : public TableManager<UpgradeData, UpgradeDataManager> {
public:
    // Instance() is the game's copy; the table checker builds its own to read a directory.
    UpgradeDataManager() = default;

    std::string TableName() const override { return "Tables/UpgradeData"; }
};

}  // namespace Framework::Scripts::Table::Data
