#pragma once

#include <vector>

namespace Framework::Scripts::Table {

enum class TableParseStatus {
    Ok,
    // Fewer than the caption, member and one data line: the reader gives no table at all.
    TooFewLines,
    // A missing file or a cell that could not be converted ended the parse.
    Failed,
};

// What the reader made of a table file: the records in file order when it succeeded.
template <class T>
struct ParsedTable {
    TableParseStatus status = TableParseStatus::Failed;
    std::vector<T> records;

    bool Ok() const { return status == TableParseStatus::Ok; }
};

}  // namespace Framework::Scripts::Table
