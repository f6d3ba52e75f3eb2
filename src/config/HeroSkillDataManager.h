#pragma once

#include <string>

#include "config/HeroSkillData.h"
#include "third/Table/TableManager.h"

namespace Framework::Scripts::Table::Data {

// The table "Tables/HeroSkillData", keyed by Id.
class HeroSkillDataManager : public TableManager<HeroSkillData, HeroSkillDataManager> {
public:
    // Instance() is the game's copy; the table checker builds its own to read a directory.
    HeroSkillDataManager() = default;

    std::string TableName() const override { return "Tables/HeroSkillData"; }
};

}  // namespace Framework::Scripts::Table::Data
