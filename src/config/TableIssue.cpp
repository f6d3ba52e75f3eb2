#include "config/TableIssue.h"

#include <fmt/format.h>

namespace Framework::Scripts::Table::Data {

std::string TableIssue::Line() const {
    std::string place;
    if (row > 0) place += fmt::format(", row {}", row);
    if (!column.empty()) place += fmt::format(", column {}", column);
    if (!place.empty()) place.erase(0, 2);
    return place.empty() ? fmt::format("{}: {}", table, message)
                         : fmt::format("{}: {}: {}", table, place, message);
}

}  // namespace Framework::Scripts::Table::Data
