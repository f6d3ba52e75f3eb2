#pragma once

#include <istream>
#include <string>
#include <vector>

#include "ScriptStep.h"

namespace host {

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error;  // "LINE: message" for the first line not understood; empty when all were
};

// Reads a session script, one step a line. Blank lines and lines starting with '#' are skipped.
ParsedScript ParseScript(std::istream& in);

}  // namespace host
