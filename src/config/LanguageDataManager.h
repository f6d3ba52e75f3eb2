#pragma once

#include <string>

#include "config/LanguageData.h"
#include "third/Table/TableManager.h"

namespace Framework::Scripts::Table::Data {

// The table "Tables/GLocalization", keyed by Id.
class LanguageDataManager : public TableManager<LanguageData, LanguageDataManager> {
public:
    // Instance() is the game's copy; the table checker builds its own to read a directory.
    LanguageDataManager() = default;

    std::string TableName() const override { return "Tables/GLocalization"; }
};

}  // namespace Framework::Scripts::Table::Data
