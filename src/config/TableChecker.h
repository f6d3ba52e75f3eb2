#pragma once

#include <filesystem>
#include <ostream>

#include "config/TableReport.h"

namespace Framework::Scripts::Table::Data {

// Checks the six design tables where the table reader points now, read afresh: the layout of
// each file, the keys, the references between the tables and to resources, and the ranges
// play relies on. The reader's own errors go to the log as always; a table it could not read
// is an issue too.
TableReport CheckTables();

// Checks the tables the game is about to play on and logs every issue at error level.
// False (logged) when the game cannot be played on them.
bool CheckTablesForPlay();

// Reads the six design tables from `dir` through the game's own reader and prints one line
// per table: its file name and record count, or the errors the reader logged for it; then
// one line per issue the checks found, naming table, row and column.
// Returns 0 when every table loaded with at least one record and no check found an issue,
// else 1.
int RunTableCheck(const std::filesystem::path& dir, std::ostream& out);

}  // namespace Framework::Scripts::Table::Data
