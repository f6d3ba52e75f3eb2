#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "GameDriver.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "StopSignal.h"
#include "kit/GameKit.h"

namespace host {
namespace {

// Runs a script on a game booted headless in the battle; returns the status and what the
// runner printed.
struct Outcome {
    // Stays at -1 until the runner returns; the tests expect 0 when all steps pass and 1 when one
    // fails.
    int status = -1;
    std::string errors;
};

// Boots a game of its own for each call, so no battle or screen carries over from one script to
// the next. The scene is the one the game starts in, the battle unless the caller names another.
Outcome RunScript(const std::string& text, const std::string& scene = "game") {
    std::istringstream in(text);
    const ParsedScript script = ParseScript(in);
    // Not an ASSERT, because those can only be used in functions that return nothing. A script
    // that cannot be read has no steps, but the test is already marked as failed here.
    EXPECT_EQ(script.error, "");
    kit::KitOptions options;
    options.startScene = scene;
    kit::GameKit kit(options);
    std::ostringstream errors;
    Outcome outcome;
    outcome.status = ScriptRunner(kit.driver(), errors).Run(script.steps);
    // Copied out as a string, since the stream ends with this function.
    outcome.errors = errors.str();
    return outcome;
}

// The hero starts at row 10, column 3, walks onto the brick at 9,3 and leaves a brick behind. The
// script waits for phase 2 before phase 1, as the second wait could otherwise be met by the turn
// that is just ending.
TEST(ScriptSession, PlaysAFirstTurnAsWritten) {
    const Outcome outcome = RunScript(
        "until scene game 5\n"
        "until view NewBeeUI 5\n"
        "wait 0.5\n"
        "tap NewBeeUI/panel/close\n"
        "until phase 1 20\n"
        "expect wave 1\n"
        "expect gold 0\n"
        "expect cell 10,3 hero\n"
        "expect cell 9,3 brick\n"
        "drag 9,3\n"
        "until phase 2 10\n"
        "until phase 1 20\n"
        "expect cell 9,3 hero\n"
        "expect cell 10,3 brick\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// A stop asked for while a step waits ends the session after that frame with 128 + the
// signal's number; the step is not reported as failed.
TEST(ScriptSession, AStopCutsTheWaitShortAndEndsWithTheSignalsStatus) {
    std::istringstream in("wait 80000\nexpect wave 99\n");
    const ParsedScript script = ParseScript(in);
    kit::KitOptions options;
    options.startScene = "game";
    kit::GameKit kit(options);
    std::ostringstream errors;
    StopSignal::Raise(SIGTERM);
    const int status = ScriptRunner(kit.driver(), errors).Run(script.steps);
    StopSignal::Clear();
    EXPECT_EQ(status, 143);
    EXPECT_NE(errors.str().find("script line 1: wait 80000\n  stopped by a signal"),
              std::string::npos)
        << errors.str();
    EXPECT_EQ(errors.str().find("failed"), std::string::npos) << errors.str();
}

TEST(ScriptSession, AFailedExpectationNamesTheStepAndWhatWasThere) {
    const Outcome outcome = RunScript(
        "until phase 1 20\n"
        "expect cell 10,3 monster\n"
        "expect wave 1\n");
    EXPECT_EQ(outcome.status, 1);
    // The report must quote the step with its line number, and the check below wants the actual
    // content of the cell as well.
    EXPECT_NE(outcome.errors.find("script line 2: expect cell 10,3 monster"), std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("cell 10,3 holds hero"), std::string::npos) << outcome.errors;
}

TEST(ScriptSession, UntilFailsWhenItDoesNotHappenInTime) {
    // The game starts in the battle and nothing leads to the main scene, so the wait runs out
    // after one second and names the scene it found.
    const Outcome outcome = RunScript("until scene main 1\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("the scene is \"game\""), std::string::npos) << outcome.errors;
}

TEST(ScriptSession, BattleNumbersOutsideABattleAreReportedAsMissing) {
    const Outcome outcome = RunScript(
        "until scene main 5\n"
        "expect coins 0\n"
        "expect wave 1\n",
        "main");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("script line 3"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("nothing (no battle)"), std::string::npos) << outcome.errors;
}

TEST(ScriptSession, TapsAndReadsTheHomeScreen) {
    const Outcome outcome = RunScript(
        "until view MainUI 5\n"
        "wait 0.5\n"
        "tap MainUI/fight\n"
        "until scene game 10\n"
        "tap no_such_button\n",
        "main");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("script line 5"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("no element no_such_button on screen"), std::string::npos)
        << outcome.errors;
}

TEST(ScriptSession, TheComboPanelSlidesInWithTheChainAndOutAfterTheWalk) {
    // Language 1 is set before the labels are read, because the expected words depend on it. The
    // press keeps the finger down, so the panel has 20 frames to slide in with a chain of one
    // brick, and it is looked for again half a second after phase 2 begins.
    const Outcome outcome = RunScript(
        "until view NewBeeUI 5\n"
        "wait 0.5\n"
        "tap NewBeeUI/panel/close\n"
        "until phase 1 20\n"
        "set language 1\n"
        "expect label BattleUI/top/wave/label Wave 1\n"
        "expect onscreen BattleUI/combo no\n"
        "press 9,3\n"
        "wait frames 20\n"
        "expect onscreen BattleUI/combo yes\n"
        "expect label BattleUI/combo/count 1 Combo\n"
        "release\n"
        "until phase 2 10\n"
        "wait 0.5\n"
        "expect onscreen BattleUI/combo no\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

TEST(ScriptSession, ViewsNodesAndSwitchesAreReadAsShown) {
    const Outcome outcome = RunScript(
        "until view MainUI 5\n"
        "wait 0.5\n"
        "expect view MainUI shown\n"
        "expect view SettingUI hidden\n"
        "expect node MainUI/finger shown\n"
        "tap MainUI/top/setting\n"
        "until view SettingUI 5\n"
        "wait 0.5\n"
        "expect node SettingUI/panel/leave hidden\n"
        "expect toggle SettingUI/panel/music/toggle on\n"
        "tap SettingUI/panel/music/toggle\n"
        "expect toggle SettingUI/panel/music/toggle off\n"
        "expect view SettingUI hidden\n",
        "main");
    EXPECT_EQ(outcome.status, 1);
    // The last step is wrong on purpose: the settings are still open after the switch is tapped.
    // Failing there and not earlier shows that the switch went from on to off.
    EXPECT_NE(outcome.errors.find("script line 13"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("the view SettingUI is shown"), std::string::npos)
        << outcome.errors;
}

TEST(ScriptSession, TheSaveIsSetAndReadByTheScript) {
    // The first checks need a save that starts at zero. The best of 3 set on the home screen must
    // still be read after the battle has opened, so asking for 4 fails and reports 3.
    const Outcome outcome = RunScript(
        "until view MainUI 5\n"
        "expect best 0\n"
        "expect upgrade 0\n"
        "set best 3\n"
        "expect best 3\n"
        "wait 0.5\n"
        "tap MainUI/fight\n"
        "until view SkipUI 10\n"
        "expect best 4\n",
        "main");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("script line 9: expect best 4"), std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("found 3"), std::string::npos) << outcome.errors;
}

TEST(ScriptSession, AHeroSetToNoHitPointsIsOfferedARevivalAfterTheTurn) {
    // Setting the hit points to 0 does not bring up the dialog by itself here; the script still
    // draws a chain and then waits for the revival view.
    const Outcome outcome = RunScript(
        "until view NewBeeUI 5\n"
        "wait 0.5\n"
        "tap NewBeeUI/panel/close\n"
        "until phase 1 20\n"
        "set hp 0\n"
        "expect hp 0\n"
        "drag 9,3\n"
        "until view ReliveUI 20\n"
        "until turn 1\n");
    // Game time stands still under the revival dialog: the next turn does not come.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("script line 9: until turn 1"), std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("the player may not draw"), std::string::npos) << outcome.errors;
}

TEST(ScriptSession, TheBestChainShowsItsPreviewWhileHeld) {
    // The preview is looked for before the hold, during it and after the release in phase 2. The
    // script then holds twice without a release, and the second hold must be refused because the
    // finger has not been lifted.
    const Outcome outcome = RunScript(
        "until view NewBeeUI 5\n"
        "wait 0.5\n"
        "tap NewBeeUI/panel/close\n"
        "until turn 20\n"
        "expect preview none\n"
        "hold best\n"
        "expect preview some\n"
        "release\n"
        "until phase 2 20\n"
        "expect preview none\n"
        "until turn 20\n"
        "hold best\n"
        "hold best\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("script line 13: hold best"), std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("the finger is already down"), std::string::npos)
        << outcome.errors;
}

TEST(ScriptSession, UntilGoldFailsWithTheGoldFound) {
    const Outcome outcome = RunScript(
        "until phase 1 20\n"
        "until gold 1 0.5\n");
    EXPECT_EQ(outcome.status, 1);
    // Matches the line break and indent too, so the layout of the report is fixed here: the step
    // first, then the reason on a line of its own.
    EXPECT_NE(outcome.errors.find("script line 2: until gold 1 0.5\n  failed: found 0"),
              std::string::npos)
        << outcome.errors;
}

}  // namespace
}  // namespace host
