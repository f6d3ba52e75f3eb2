#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include <signal.h>

#include "Autoplay.h"
#include "StopSignal.h"
#include "kit/GameKit.h"

namespace host {
namespace {

// Clears the stop a test asked for, whatever it asserted.
struct StopClearedAfter {
    ~StopClearedAfter() { StopSignal::Clear(); }
};

struct StoppedSession {
    int status = -1;
    std::string lines;
};

StoppedSession PlayThreeRuns(AutoplayInterruption interruption = {}) {
    kit::TempDir data;
    kit::KitOptions options;
    options.startScene = "main";
    options.dataDirectory = data.path();
    kit::GameKit kit(options);
    interruption.dataDir = data.path();
    std::ostringstream out;
    StoppedSession session;
    session.status = RunAutoplay(kit.driver(), 3, 5, out, std::move(interruption));
    session.lines = out.str();
    return session;
}

// A stop that comes while the bot waits for the battle to open is a stopped run, not a home
// screen that failed to start one.
TEST(AutoplayStop, AStopBeforeTheBattleOpensIsAStoppedRun) {
    const StopClearedAfter cleared;
    StopSignal::Raise(SIGTERM);
    const StoppedSession session = PlayThreeRuns();
    EXPECT_EQ(session.status, 143);
    EXPECT_NE(session.lines.find(R"("end":"stopped")"), std::string::npos) << session.lines;
    EXPECT_EQ(session.lines.find("error"), std::string::npos) << session.lines;
}

// A stop that comes while an interrupted session hands its run over keeps the fresh process
// from starting, and the run is reported as stopped.
TEST(AutoplayStop, AStopDuringTheHandOverIsAStoppedRun) {
    const StopClearedAfter cleared;
    AutoplayInterruption interruption;
    interruption.every = 2;
    int relaunches = 0;
    interruption.relaunch = [&relaunches] {
        ++relaunches;
        StopSignal::Raise(SIGINT);  // the relaunch found a stop and started nothing
    };
    const StoppedSession session = PlayThreeRuns(std::move(interruption));
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(session.status, 130);
    EXPECT_NE(session.lines.find(R"("end":"stopped")"), std::string::npos) << session.lines;
    EXPECT_EQ(session.lines.find("could not go on"), std::string::npos) << session.lines;
}

// A stop sent while it is deferred waits, and is taken when the signals are let through again
// (as the fresh process of an interrupted session does when it installs the handler).
TEST(AutoplayStop, ADeferredStopIsTakenOnceResumed) {
    const StopClearedAfter cleared;
    StopSignal::Install();
    StopSignal::Defer();
    ::raise(SIGTERM);
    EXPECT_FALSE(StopSignal::Requested());
    StopSignal::Resume();
    EXPECT_TRUE(StopSignal::Requested());
    EXPECT_EQ(StopSignal::ExitStatus(), 143);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace
}  // namespace host
