/*
 * Turns a strength id into a new prop, buff, skill or chain. The getters cover separate ids, so
 * asking the wrong one for a listed id also ends in a logged warning and null. Buffs take id and
 * level in their constructor, while the other kinds get them through SetAttr after construction.
 * The factory holds no state, so two calls with the same id give two separate objects.
 */
#include "game/system/StrengthFactory.h"

#include "engine/platform/Log.h"
#include "game/role/Skill/ArmorChain.h"
#include "game/role/Skill/BlastChain.h"
#include "game/role/Skill/BreakArmorChain.h"
#include "game/role/Skill/CatapultChain.h"
#include "game/role/Skill/ExecutionChain.h"
#include "game/role/Skill/ExtraBulletChain.h"
#include "game/role/Skill/ExtraDamageChain.h"
#include "game/role/Skill/ExtraTargetChain.h"
#include "game/role/Skill/IBuff.h"
#include "game/role/Skill/IChain.h"
#include "game/role/Skill/IProp.h"
#include "game/role/Skill/ISkill.h"
#include "game/role/Skill/NormalBuff.h"
#include "game/role/Skill/PropGold.h"
#include "game/role/Skill/PropHp.h"
#include "game/role/Skill/SkillBuff.h"
#include "game/role/Skill/SkillMissile.h"
#include "game/role/Skill/SkillNormalAttack.h"
#include "game/role/Skill/SkillWhirlwind.h"

namespace Tezmo {

namespace {

void log_unknown(const char* kind, int id) {
    engine::Log::Warning("StrengthFactory: {} {} is unknown", kind, id);
}

// Only constructs the object; GetSkill still has to run Init and SetAttr on it.
std::shared_ptr<ISkill> make_skill(int id) {
    switch (id) {
        case 7:
            return std::make_shared<SkillNormalAttack>();
        case 14:
            return std::make_shared<SkillWhirlwind>();
        case 15:
            return std::make_shared<SkillMissile>();
        default:
            log_unknown("skill", id);
            return nullptr;
    }
}

// The gaps in the numbering belong to other getters: 14 and 15 are skills, 17 is a buff.
std::shared_ptr<IChain> make_chain(int id) {
    switch (id) {
        case 9:
            return std::make_shared<ExtraDamageChain>();
        case 10:
            return std::make_shared<ExtraTargetChain>();
        case 11:
            return std::make_shared<ExtraBulletChain>();
        case 12:
            return std::make_shared<CatapultChain>();
        case 13:
            return std::make_shared<BlastChain>();
        case 16:
            return std::make_shared<BreakArmorChain>();
        case 18:
            return std::make_shared<ExecutionChain>();
        case 19:
            return std::make_shared<ArmorChain>();
        default:
            log_unknown("chain", id);
            return nullptr;
    }
}

}  // namespace

std::unique_ptr<IProp> StrengthFactory::GetProp(int id, int lv) const {
    std::unique_ptr<IProp> prop;
    if (id == 1) prop = std::make_unique<PropGold>();
    if (id == 2) prop = std::make_unique<PropHp>();
    // Still null here means that neither id matched.
    if (!prop) {
        log_unknown("prop", id);
        return nullptr;
    }
    prop->SetAttr(id, lv);
    return prop;
}

std::shared_ptr<IBuff> StrengthFactory::GetBuff(int id, int lv) const {
    // The choice of class matters to StrengthSystem::add_buff, which stores and runs NormalBuff
    // objects only.
    if (id >= 3 && id <= 6) return std::make_shared<NormalBuff>(id, lv);
    if (id == 8 || id == 17) return std::make_shared<SkillBuff>(id, lv);
    log_unknown("buff", id);
    return nullptr;
}

std::shared_ptr<ISkill> StrengthFactory::GetSkill(int id, int lv) const {
    std::shared_ptr<ISkill> skill = make_skill(id);
    if (!skill) return nullptr;
    // Init runs once per skill object; a later level gain calls SetAttr alone on the owned skill.
    skill->Init();
    skill->SetAttr(id, lv);
    return skill;
}

std::shared_ptr<IChain> StrengthFactory::GetChain(int id, int lv) const {
    std::shared_ptr<IChain> chain = make_chain(id);
    if (!chain) return nullptr;
    chain->SetAttr(id, lv);
    return chain;
}

// An empty text has no character that could fail the test, so it counts as blank.
bool StrengthFactory::is_blank(std::string_view text) {
    for (const char c : text) {
        // The cast is needed because std::isspace is undefined for negative values, which a plain
        // char can hold.
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool StrengthFactory::same_ignoring_case(std::string_view a, std::string_view b) {
    // Equal lengths also keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace Tezmo
