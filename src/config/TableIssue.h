#pragma once

#include <string>

namespace Framework::Scripts::Table::Data {

// One thing wrong with a design table, placed as a designer finds it in the file.
struct TableIssue {
    std::string table;   // the file's name without extension, such as "LevelData"
    int row = 0;         // the line among the file's non-empty lines (data starts at 3); 0: none
    std::string column;  // the member name; empty when the issue is the row's or the table's
    std::string message;
    // The game cannot be played on it: a number that overflows or runs away in battle, a wave
    // that never comes. Everything else the game copes with (it logs and skips the record, or
    // shows less), so it still starts.
    bool blocking = true;

    // "LevelData: row 5, column MonsterNum: ..." as the checker prints and the game logs it.
    std::string Line() const;
};

}  // namespace Framework::Scripts::Table::Data
