#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/MessageType.h"

namespace Tezmo {
namespace {

struct Constant {
    std::string identifier;
    std::string text;
};

// The # operator turns the argument into the identifier text, while the second use reads the real
// constant. One spelling feeds both fields, so they cannot drift apart, and a misspelt or removed
// name fails to compile.
#define TEZMO_CONSTANT(name)     \
    Constant {                   \
#name, MessageType::name \
    }

const std::vector<Constant>& AllConstants() {
    static const std::vector<Constant> all = {
        TEZMO_CONSTANT(LOCAL_NOTICE_START),     TEZMO_CONSTANT(LOCAL_NOTICE_CONTINUE),
        TEZMO_CONSTANT(LOCAL_END_ACTION),       TEZMO_CONSTANT(LOCAL_MONSTER_ACTEND),
        TEZMO_CONSTANT(LOCAL_GAME_OVER),        TEZMO_CONSTANT(LOCAL_FOCUS_MAINCOLOR),
        TEZMO_CONSTANT(LOCAL_FOCUS_COORDINATE), TEZMO_CONSTANT(LOCAL_ATK_WARTING),
        TEZMO_CONSTANT(LOCAL_GET_GOLD),         TEZMO_CONSTANT(LOCAL_GOLD_UPDATE),
        TEZMO_CONSTANT(LOCAL_HP_UPDATE),        TEZMO_CONSTANT(LOCAL_WAVE_UPDATE),
        TEZMO_CONSTANT(LOCAL_GET_EXP),          TEZMO_CONSTANT(LOCAL_EXP_UPDATE),
        TEZMO_CONSTANT(LOCAL_ATTR_UPDATE),      TEZMO_CONSTANT(LOCAL_COMBO_UPDATE),
        TEZMO_CONSTANT(LOCAL_ACC_DISPLAY),      TEZMO_CONSTANT(LOCAL_CREATE_HPWIDGET),
        TEZMO_CONSTANT(LOCAL_HPWIDGET_UPDATE),  TEZMO_CONSTANT(LOCAL_HPWIDGET_POS),
        TEZMO_CONSTANT(LOCAL_DAMAGE_PREP),      TEZMO_CONSTANT(LOCAL_ALLHPWIDGET_STATUS),
        TEZMO_CONSTANT(LOCAL_HPWIDGET_STATUS),  TEZMO_CONSTANT(LOCAL_SUPERMAN_MOVE),
        TEZMO_CONSTANT(LOCAL_SIGH_DISPLAY),     TEZMO_CONSTANT(LOCAL_DAMAGE_DISPLAY),
        TEZMO_CONSTANT(LOCAL_LINKTAG_DISPLAY),  TEZMO_CONSTANT(LOCAL_LINK_TIP),
        TEZMO_CONSTANT(LOCAL_MONSTER_DEAD),     TEZMO_CONSTANT(SKILL_NORMALATK_ATK),
        TEZMO_CONSTANT(SKILL_WHIRLWIND_ATK),    TEZMO_CONSTANT(SKILL_MISSILE_ATK),
        TEZMO_CONSTANT(LOCAL_LANGUAGE_SWITCH),  TEZMO_CONSTANT(LOCAL_SKIP_LEVEL),
        TEZMO_CONSTANT(LOCAL_RELIVE_HREO),      TEZMO_CONSTANT(RELIVE_CONFIRMED),
        TEZMO_CONSTANT(RELIVE_CANCELED),        TEZMO_CONSTANT(HANDLE_REWARD_FINISHED),
        TEZMO_CONSTANT(HANDLE_BANNER_FINISHED), TEZMO_CONSTANT(AD_REWARD_ISSUED),
        TEZMO_CONSTANT(LOCAL_MODEL_COIN),       TEZMO_CONSTANT(LOCAL_MODEL_UPGRADEID),
        TEZMO_CONSTANT(LOCAL_MODEL_HISWAVE),    TEZMO_CONSTANT(LOCAL_COIN_FLYING),
    };
    return all;
}

#undef TEZMO_CONSTANT

// The catalogue's 43 and the coin in flight, which a run's snapshot counts.
TEST(EventMessageType, HoldsFortyFourDistinctNames) {
    std::set<std::string> texts;
    for (const Constant& constant : AllConstants()) {
        texts.insert(constant.text);
    }
    EXPECT_EQ(AllConstants().size(), 44u);
    EXPECT_EQ(texts.size(), 44u);
}

TEST(EventMessageType, EveryTextEqualsItsIdentifierButGoldUpdate) {
    for (const Constant& constant : AllConstants()) {
        // LOCAL_GOLD_UPDATE is the single exception: its text is LOCAL_COIN_UPDATE. Code that
        // compares or sends the literal text must use the latter.
        const std::string expected =
            constant.identifier == "LOCAL_GOLD_UPDATE" ? "LOCAL_COIN_UPDATE" : constant.identifier;
        EXPECT_EQ(constant.text, expected) << constant.identifier;
    }
}

}  // namespace
}  // namespace Tezmo
