#pragma once

#include <filesystem>
#include <ostream>

namespace Framework::Scripts::Table::Data {

// Reads the six design tables from `dir` through the game's own reader and prints one line
// per table: its file name and record count, or the errors the reader logged for it.
// Returns 0 when every table loaded with at least one record, else 1.
int RunTableCheck(const std::filesystem::path& dir, std::ostream& out);

}  // namespace Framework::Scripts::Table::Data
