#include "config/TableReport.h"

#include <algorithm>

namespace Framework::Scripts::Table::Data {

void TableReport::Fail(std::string_view table, int row, std::string_view column,
                       std::string message) {
    _issues.push_back({std::string(table), row, std::string(column), std::move(message), true});
}

void TableReport::Note(std::string_view table, int row, std::string_view column,
                       std::string message) {
    _issues.push_back({std::string(table), row, std::string(column), std::move(message), false});
}

bool TableReport::HasBlocking() const {
    return std::any_of(_issues.begin(), _issues.end(),
                       [](const TableIssue& issue) { return issue.blocking; });
}

}  // namespace Framework::Scripts::Table::Data
