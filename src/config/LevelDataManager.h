#pragma once

#include <string>

#include "config/LevelData.h"
#include "third/Table/TableManager.h"

namespace Framework::Scripts::Table::Data {

// The table "Tables/LevelData", keyed by Wave.
class LevelDataManager : public TableManager<LevelData, LevelDataManager> {
public:
    // Instance() is the game's copy; the table checker builds its own to read a directory.
    LevelDataManager() = default;

    std::string TableName() const override { return "Tables/LevelData"; }
};

}  // namespace Framework::Scripts::Table::Data
