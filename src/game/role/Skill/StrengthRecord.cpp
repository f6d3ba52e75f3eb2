/*
 * Looks up records by id and splits id lists, returning values the caller owns.
 */
#include "game/role/Skill/StrengthRecord.h"

#include "config/HeroSkillDataManager.h"
#include "engine/platform/Log.h"
#include "third/TzTools.h"

namespace Tezmo {

using Framework::Scripts::Table::Data::HeroSkillData;
using Framework::Scripts::Table::Data::HeroSkillDataManager;

std::optional<HeroSkillData> StrengthRecord::Find(int id, std::string_view who) {
    const HeroSkillData* record = HeroSkillDataManager::Instance().GetItem(id);
    if (!record) {
        engine::Log::Warning("{}: no HeroSkillData record {}", who, id);
        return std::nullopt;
    }
    // Copied out of the table, so changing the result leaves the stored record as it was.
    return *record;
}

std::vector<int> StrengthRecord::IdList(std::string_view text) {
    // Empty text never reaches the parser.
    if (text.empty()) return {};
    return TzTools::GetIntListByStr(text, '#');
}

}  // namespace Tezmo
