#pragma once

#include <ostream>
#include <string>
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

    // 0 when every step passed, 1 at the first that failed.
    int Run(const std::vector<ScriptStep>& steps);

private:
    // Empty when the step passed, else what was found.
    std::string run(const StepAction& action);
    std::string run_step(const WaitStep& step);
    std::string run_step(const UntilStep& step);
    std::string run_step(const DragStep& step);
    std::string run_step(const PressStep& step);
    std::string run_step(const ReleaseStep& step);
    std::string run_step(const TapStep& step);
    std::string run_step(const ScreenshotStep& step);
    std::string run_step(const ExpectStep& step);
    std::string expect_number(const ExpectStep& step);

    GameDriver& _driver;
    std::ostream& _errors;
};

}  // namespace host
