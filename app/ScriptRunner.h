#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptStep.h"

namespace host {

class GameDriver;

// Runs a parsed session script on the running game, step by step. The first step that fails
// (an expectation not met, an until that timed out, a cell or element that is not there)
// stops the script with a line naming the step and what was found instead.
class ScriptRunner {
public:
    ScriptRunner(GameDriver& driver, std::ostream& errors) : _driver(driver), _errors(errors) {}

    // Sets what a `set` step names; what went wrong, or empty. A recording keeps the step
    // (it is no input), and a replay applies it again before the same frame.
    static std::string Apply(const SetStep& step);
    static constexpr std::string_view kRecordedStep = "set-step";
    // Applies the `set` steps recorded before the frame about to be replayed.
    static void ApplyRecorded();

    // 0 when every step passed, 1 at the first that failed, 128 + the signal's number when the
    // host was asked to stop.
    int Run(const std::vector<ScriptStep>& steps);

private:
    // Empty when the step passed, else what was found.
    std::string run(const StepAction& action);
    std::string run_step(const WaitStep& step);
    std::string run_step(const WaitFramesStep& step);
    std::string run_step(const UntilStep& step);
    std::string run_step(const DragStep& step);
    std::string run_step(const HoldStep& step);
    std::string run_step(const SetStep& step);
    std::string run_step(const PressStep& step);
    std::string run_step(const ReleaseStep& step);
    std::string run_step(const TapStep& step);
    std::string run_step(const ScreenshotStep& step);
    std::string run_step(const ExpectStep& step);
    std::string expect_number(const ExpectStep& step);
    std::string expect_snapshot(const std::string& file);
    std::string expect_choice(const ExpectStep& step);
    std::string until_amount(const UntilStep& step);
    // The driver's RunUntil, at the pace of the clock while an advertisement loads.
    bool run_until(const std::function<bool()>& condition, float seconds);
    // The chain a careful player would draw now; empty when the hero can link nothing.
    std::vector<Cell> best_chain() const;

    GameDriver& _driver;
    std::ostream& _errors;
    // Until when `until` steps keep the pace of the clock for an advertisement in flight.
    std::chrono::steady_clock::time_point _paceUntil;
    bool _videoSeen = false;
};

}  // namespace host
