#include <gtest/gtest.h>

#include <sstream>

#include "GameDriver.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "kit/GameKit.h"

namespace host {
namespace {

// Runs a script on a game booted headless in the battle; returns the status and what the
// runner printed.
struct Outcome {
    int status = -1;
    std::string errors;
};

Outcome RunScript(const std::string& text, const std::string& scene = "game") {
    std::istringstream in(text);
    const ParsedScript script = ParseScript(in);
    EXPECT_EQ(script.error, "");
    kit::KitOptions options;
    options.startScene = scene;
    kit::GameKit kit(options);
    std::ostringstream errors;
    Outcome outcome;
    outcome.status = ScriptRunner(kit.driver(), errors).Run(script.steps);
    outcome.errors = errors.str();
    return outcome;
}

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

TEST(ScriptSession, AFailedExpectationNamesTheStepAndWhatWasThere) {
    const Outcome outcome = RunScript(
        "until phase 1 20\n"
        "expect cell 10,3 monster\n"
        "expect wave 1\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("script line 2: expect cell 10,3 monster"), std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("cell 10,3 holds hero"), std::string::npos) << outcome.errors;
}

TEST(ScriptSession, UntilFailsWhenItDoesNotHappenInTime) {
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

}  // namespace
}  // namespace host
