/*
 * Runs the vibrate manager against preferences kept in a temporary directory and counts the pulses
 * it emits. In each test Init comes before the manager is used and OnRelease ends its life.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/GamePrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/TempDirectory.h"
#include "manager/TzVibrateManager.h"

namespace Tezmo {
namespace {

class VibrateManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Open(_dir.Path()); }

    engine::testing::TempDirectory _dir;
};

TEST_F(VibrateManagerTest, TheShockPreferenceDecidesWhetherPickingACellPulses) {
    struct Case {
        std::optional<int> shock;
        bool on;
    };
    // The absent case has to come first: the cases share one preference store, so after a later
    // case has written a value the key would no longer be missing. An absent key, 1 and 2 give two
    // pulses for two calls; 0 and -1 give none.
    for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{2, true}, Case{0, false},
                          Case{-1, false}}) {
        SCOPED_TRACE(c.shock ? std::to_string(*c.shock) : "absent");
        if (c.shock) {
            ASSERT_TRUE(GamePrefs::Set(PrefKeys::Shock, *c.shock));
        }
        TzVibrateManager vibrate;
        vibrate.Init();
        EXPECT_EQ(vibrate.Shock(), c.on);
        vibrate.Virate();
        vibrate.Virate();
        EXPECT_EQ(vibrate.Haptics().PulseCount(), c.on ? 2u : 0u);
        vibrate.OnRelease();
    }
}

TEST_F(VibrateManagerTest, TheSettingsSwitchTurnsPulsesOffAndOn) {
    TzVibrateManager vibrate;
    vibrate.Init();
    vibrate.SetShock(false);
    vibrate.Virate();
    EXPECT_EQ(vibrate.Haptics().PulseCount(), 0u);
    vibrate.SetShock(true);
    vibrate.Virate();
    EXPECT_EQ(vibrate.Haptics().PulseCount(), 1u);
    vibrate.OnRelease();
}

}  // namespace
}  // namespace Tezmo
