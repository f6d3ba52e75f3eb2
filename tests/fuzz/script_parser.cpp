// The session script reader on arbitrary bytes: no crash, hang or undefined behaviour, a
// refusal always names its line, and every step it accepts lies in the stated ranges.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>

#include "ScriptParser.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool OnBoard(const host::Cell& cell) {
    return cell.first >= 0 && cell.first < 11 && cell.second >= 0 && cell.second < 7;
}

void CheckStep(const host::StepAction& action) {
    if (const auto* wait = std::get_if<host::WaitStep>(&action)) {
        Check(wait->seconds >= 0.0f && wait->seconds <= 86400.0f);
    } else if (const auto* frames = std::get_if<host::WaitFramesStep>(&action)) {
        Check(frames->frames >= 0 && frames->frames <= 86400 * 60);
    } else if (const auto* until = std::get_if<host::UntilStep>(&action)) {
        Check(until->seconds >= 0.0f && until->seconds <= 86400.0f);
    } else if (const auto* drag = std::get_if<host::DragStep>(&action)) {
        for (const host::Cell& cell : drag->cells)
            Check(OnBoard(cell));
    } else if (const auto* press = std::get_if<host::PressStep>(&action)) {
        Check(OnBoard(press->cell));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const host::ParsedScript script = host::ParseScript(in);
    if (!script.error.empty()) {
        Check(script.steps.empty());
        Check(std::isdigit(static_cast<unsigned char>(script.error.front())));
        Check(script.error.find(": ") != std::string::npos);
        return 0;
    }
    int line = 0;
    for (const host::ScriptStep& step : script.steps) {
        Check(step.line > line);
        line = step.line;
        Check(!step.text.empty());
        CheckStep(step.action);
    }
    return 0;
}
