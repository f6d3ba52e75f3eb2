/*
 * Runs the whole game through the test kit and checks its start and end: the order in which the
 * facade makes, initialises and releases its managers, the way from loading to main, the
 * clear-save switch and a chosen start scene. Log lines serve as the record of the order.
 * Preferences are tested across several kits that share one data directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GamePrefs.h"
#include "data/PlayerProxy.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/GameKit.h"
#include "manager/GameFacade.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The facade's debug lines with this prefix, in the order they were written.
std::vector<std::string> FacadeSteps(const LogCapture& log, const std::string& prefix) {
    std::vector<std::string> steps;
    for (const auto& record : log.Records()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // starts-with test without scanning the rest of the message.
        if (record.message.rfind(prefix, 0) == 0)
            steps.push_back(record.message.substr(prefix.size()));
    }
    return steps;
}

TEST(Startup, BuildsTheManagersInOrderInitialisesThemAndReleasesThemAtQuit) {
    // The capture must exist before the kit, because the managers are made and initialised while
    // the kit is constructed.
    LogCapture log;
    kit::GameKit game;
    EXPECT_EQ(FacadeSteps(log, "facade: made "),
              (std::vector<std::string>{"TzSceneManager", "TzMvcFacade", "TzUIManager",
                                        "TzCameraManager", "TzAudioManager", "TimeManager",
                                        "TzVibrateManager", "TzSDKManager"}));
    // Not the order of construction: TzMvcFacade is initialised before TzSceneManager although it
    // was made after it.
    EXPECT_EQ(
        FacadeSteps(log, "facade: init "),
        (std::vector<std::string>{"TzMvcFacade", "TzSceneManager", "TzUIManager", "TzCameraManager",
                                  "TzAudioManager", "TzVibrateManager", "TzSDKManager"}))
        << "the time manager gets no Init";
    game.Quit();
    // Release has an order of its own, neither the construction order nor its reverse, and
    // TzMvcFacade writes no release line.
    EXPECT_EQ(
        FacadeSteps(log, "facade: release "),
        (std::vector<std::string>{"TimeManager", "TzUIManager", "TzAudioManager", "TzSceneManager",
                                  "TzCameraManager", "TzVibrateManager", "TzSDKManager"}));
}

TEST(Startup, GoesFromLoadingToMainAfterTheLoadingBar) {
    LogCapture log;
    kit::GameKit game;
    EXPECT_TRUE(game.RunUntilScene("loading", 0.5f));
    // The time limits add up: at most 0.5 s and then 1.5 s have passed here, 2 s in all, and the
    // next call allows up to 3.5 s.
    EXPECT_FALSE(game.RunUntilScene("main", 1.5f)) << "the bar takes two seconds";
    EXPECT_TRUE(game.RunUntilScene("main", 1.5f));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "scene: none -> loading"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "scene: loading -> main"));
}

TEST(Startup, TheClearSaveSwitchDeletesEveryPreferenceBeforeAnythingReadsOne) {
    // Declared outside the blocks so that the directory survives each kit and the next one finds
    // the same files.
    kit::TempDir data;
    {
        // The block ends this kit before the next one opens the directory, so what it stored has
        // to come back from there.
        kit::GameKit first({.dataDirectory = data.path()});
        Tezmo::GamePrefs::Set(Tezmo::PrefKeys::First, 1);
        Tezmo::GamePrefs::Set(Tezmo::PrefKeys::Save,
                              R"({"languageId":0,"Coin":50,"HistoryWave":3,"UpgradeId":1})");
    }
    {
        // Control case: the 50 coins prove that the save was really written, otherwise the zeros
        // further down would prove nothing.
        kit::GameKit kept({.dataDirectory = data.path()});
        auto proxy =
            Tezmo::GameFacade::Instance().TzMvcFacade().RetrieveProxyAs<Tezmo::PlayerProxy>(
                Tezmo::PlayerProxy::NAME);
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(proxy->Coin(), 50) << "without the switch the save is loaded";
    }
    kit::GameKit cleared({.clearSave = true, .dataDirectory = data.path()});
    auto proxy = Tezmo::GameFacade::Instance().TzMvcFacade().RetrieveProxyAs<Tezmo::PlayerProxy>(
        Tezmo::PlayerProxy::NAME);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->Coin(), 0);
    EXPECT_EQ(proxy->HistoryWave(), 0);
    EXPECT_EQ(Tezmo::GamePrefs::Get(Tezmo::PrefKeys::First), 0);
    // The entry is absent altogether, not merely stored with zero values.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("save"));
}

TEST(Startup, TheHostMayStartStraightInAScene) {
    kit::GameKit game({.startScene = "main"});
    EXPECT_TRUE(game.RunUntilScene("main", 0.2f));
}

}  // namespace
