#pragma once

#include <string>

#include "config/MonsterData.h"
#include "third/Table/TableManager.h"

namespace Framework::Scripts::Table::Data {

// The table "Tables/MonsterData", keyed by Id.
class MonsterDataManager : public TableManager<MonsterData, MonsterDataManager> {
public:
    // Instance() is the game's copy; the table checker builds its own to read a directory.
    MonsterDataManager() = default;

    std::string TableName() const override { return "Tables/MonsterData"; }
};

}  // namespace Framework::Scripts::Table::Data
