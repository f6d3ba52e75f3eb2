#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "third/Table/ParsedTable.h"
#include "third/Table/TableField.h"
#include "third/Table/TableResources.h"

namespace Framework::Scripts::Table {

// Turns a tab-separated table file into records, binding columns to record fields by the
// names on the member line. T needs a default constructor and a static Fields() that lists
// its public fields.
class TableParser {
public:
    template <class T>
    static ParsedTable<T> Parse(std::string_view name) {
        const std::optional<std::string> text = TableResources::LoadText(name);
        if (!text) {
            LogFailed(name);
            return {};
        }
        return ParseText<T>(name, *text);
    }

    template <class T>
    static ParsedTable<T> ParseText(std::string_view name, std::string_view text) {
        return ParseText<T>(name, text, T::Fields());
    }

    template <class T>
    static ParsedTable<T> ParseText(std::string_view name, std::string_view text,
                                    const TableFields<T>& fields);

    // The lines of a text split on LF and CR, empty lines dropped.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // The member names of the member line: split on TAB, empty names dropped.
    static std::vector<std::string_view> MemberNames(std::string_view memberLine);

private:
    static constexpr size_t kFirstDataLine = 2;

    // Data column `column` is written into fields[field].
    struct Binding {
        size_t column;
        size_t field;
    };

    template <class T>
    static std::vector<Binding> Bind(std::string_view memberLine, const TableFields<T>& fields);

    template <class T>
    static bool ReadRecord(std::string_view line, size_t row, const std::vector<Binding>& bindings,
                           const TableFields<T>& fields, T& record);

    // Where the cell that starts at `start` ends: its TAB or the end of the line.
    static size_t CellEnd(std::string_view line, size_t start) {
        size_t end = start;
        while (end < line.size() && line[end] != '\t')
            ++end;
        return end;
    }

    static void LogTooFewLines(std::string_view name);
    static void LogFailed(std::string_view name);
    static void LogCellError(CellStatus status, size_t row, size_t column, std::string_view field,
                             std::string_view wanted, std::string_view cell);
};

template <class T>
ParsedTable<T> TableParser::ParseText(std::string_view name, std::string_view text,
                                      const TableFields<T>& fields) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() <= kFirstDataLine) {
        LogTooFewLines(name);
        return {TableParseStatus::TooFewLines, {}};
    }
    const std::vector<Binding> bindings = Bind(lines[1], fields);

    ParsedTable<T> table{TableParseStatus::Ok, {}};
    table.records.resize(lines.size() - kFirstDataLine);
    for (size_t i = kFirstDataLine; i < lines.size(); ++i) {
        if (!ReadRecord(lines[i], i + 1, bindings, fields, table.records[i - kFirstDataLine])) {
            LogFailed(name);
            return {};
        }
    }
    return table;
}

template <class T>
std::vector<TableParser::Binding> TableParser::Bind(std::string_view memberLine,
                                                    const TableFields<T>& fields) {
    std::vector<Binding> bindings;
    const std::vector<std::string_view> names = MemberNames(memberLine);
    for (size_t column = 0; column < names.size(); ++column) {
        for (size_t field = 0; field < fields.size(); ++field) {
            if (fields[field].Name() == names[column]) {
                bindings.push_back({column, field});
                break;
            }
        }
    }
    return bindings;
}

template <class T>
bool TableParser::ReadRecord(std::string_view line, size_t row,
                             const std::vector<Binding>& bindings, const TableFields<T>& fields,
                             T& record) {
    // Bindings come in increasing column order, so one scan of the line finds every cell.
    size_t column = 0;
    size_t start = 0;
    size_t end = CellEnd(line, 0);
    for (const Binding& binding : bindings) {
        while (column < binding.column) {
            if (end == line.size()) return true;  // a short line: the rest keep their defaults
            start = end + 1;
            end = CellEnd(line, start);
            ++column;
        }
        if (end == start) continue;
        const std::string_view cell = line.substr(start, end - start);
        const TableField<T>& field = fields[binding.field];
        const CellStatus status = field.Assign(record, cell);
        if (status != CellStatus::Ok) {
            LogCellError(status, row, binding.column + 1, field.Name(), field.TypeName(), cell);
            return false;
        }
    }
    return true;
}

}  // namespace Framework::Scripts::Table
