#pragma once

#include <string>

#include "config/HeroData.h"
#include "third/Table/TableManager.h"

namespace Framework::Scripts::Table::Data {

// The table "Tables/HeroData", keyed by Id.
class HeroDataManager : public TableManager<HeroData, HeroDataManager> {
public:
    // Instance() is the game's copy; the table checker builds its own to read a directory.
    HeroDataManager() = default;

    std::string TableName() const override { return "Tables/HeroData"; }
};

}  // namespace Framework::Scripts::Table::Data
