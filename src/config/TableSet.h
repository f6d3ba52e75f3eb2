#pragma once

#include "config/HeroDataManager.h"
#include "config/HeroSkillDataManager.h"
#include "config/LanguageDataManager.h"
#include "config/LevelDataManager.h"
#include "config/MonsterDataManager.h"
#include "config/UpgradeDataManager.h"

namespace Framework::Scripts::Table::Data {

// The six design tables read afresh from where the table reader points, apart from the
// game's own singletons, so that a check never changes what the game has loaded.
struct TableSet {
    HeroDataManager heroes;
    HeroSkillDataManager skills;
    LanguageDataManager texts;
    LevelDataManager levels;
    MonsterDataManager monsters;
    UpgradeDataManager upgrades;
};

}  // namespace Framework::Scripts::Table::Data
