#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/TableReport.h"

namespace Framework::Scripts::Table::Data {

// Checks a table file's text as the reader will meet it, before any cell is read: the member
// line names every column the game reads, once each; every data line has a cell for each
// named column; the text is UTF-8 and ends with a line end (a file cut short does not).
class TableLayout {
public:
    // `columns` are the record's fields; the first is the key column.
    static void Check(std::string_view table, std::string_view text,
                      const std::vector<std::string>& columns, TableReport& report);

private:
    static void CheckMembers(std::string_view table, std::string_view memberLine,
                             const std::vector<std::string>& columns, TableReport& report);
    static void CheckDataLines(std::string_view table, const std::vector<std::string_view>& lines,
                               TableReport& report);
    // Whether `text` is well-formed UTF-8.
    static bool IsUtf8(std::string_view text);
};

}  // namespace Framework::Scripts::Table::Data
