#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/GamePrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/GameKit.h"
#include "manager/BattleSpeedChoice.h"

namespace Tezmo {
namespace {

TEST(BattleSpeedChoice, ReadsOnlyAnOfferedSpeedFromThePreferences) {
    const struct {
        std::optional<int> stored;
        int speed;
    } cases[] = {
        {std::nullopt, 100}, {100, 100}, {150, 150}, {200, 200}, {0, 100},
        {-150, 100},         {175, 100}, {300, 100}, {2, 100},
    };
    for (const auto& c : cases) {
        kit::TempDir prefs;
        engine::PlayerPrefs::Open(prefs.path());
        if (c.stored) GamePrefs::Set(PrefKeys::GameSpeedPercent, *c.stored);
        EXPECT_EQ(BattleSpeedChoice::Stored(), c.speed)
            << (c.stored ? std::to_string(*c.stored) : "absent");
    }
}

TEST(BattleSpeedChoice, StepsRoundTheSpeedsAndNamesThem) {
    const struct {
        int speed;
        int next;
        const char* label;
    } cases[] = {{100, 150, "1×"}, {150, 200, "1.5×"}, {200, 100, "2×"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BattleSpeedChoice::Next(c.speed), c.next) << c.speed;
        EXPECT_EQ(BattleSpeedChoice::Label(c.speed), c.label) << c.speed;
    }
    EXPECT_EQ(BattleSpeedChoice::Next(120), 100);
    EXPECT_EQ(BattleSpeedChoice::Label(125), "1.25×");
    EXPECT_EQ(BattleSpeedChoice::Label(105), "1.05×");
}

}  // namespace
}  // namespace Tezmo
