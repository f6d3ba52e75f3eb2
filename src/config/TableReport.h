#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableIssue.h"

namespace Framework::Scripts::Table::Data {

// The issues the table checks found, in the order they were found.
class TableReport {
public:
    // An issue the game cannot be played with (see TableIssue::blocking).
    void Fail(std::string_view table, int row, std::string_view column, std::string message);
    // An issue the game copes with: it skips what is broken or shows less.
    void Note(std::string_view table, int row, std::string_view column, std::string message);

    // The file row of the record at `index` of a table (the data lines start at row 3).
    static int RowOf(size_t index) { return static_cast<int>(index) + 3; }

    const std::vector<TableIssue>& Issues() const { return _issues; }
    bool Empty() const { return _issues.empty(); }
    bool HasBlocking() const;

private:
    std::vector<TableIssue> _issues;
};

}  // namespace Framework::Scripts::Table::Data
