#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/HeroSkillData.h"

namespace Tezmo {

// Reads strength records for the objects that implement them.
class StrengthRecord {
public:
    StrengthRecord() = delete;

    // A copy of the HeroSkillData record with key id; none (and a warning naming `who`) when
    // the table has no such record.
    static std::optional<Framework::Scripts::Table::Data::HeroSkillData> Find(int id,
                                                                              std::string_view who);
    // The ids of a "#"-separated list such as PreID or ExcludeID; empty text gives none.
    static std::vector<int> IdList(std::string_view text);
};

}  // namespace Tezmo
