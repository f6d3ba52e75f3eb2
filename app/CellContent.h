#pragma once

#include <optional>
#include <string_view>

namespace host {

// What stands on top of a board cell, as a player sees it.
enum class CellContent { Empty, Brick, Hero, Monster, Missing };

// "empty", "brick", "hero", "monster" (and "missing" for a cell the board does not have).
std::string_view CellContentName(CellContent content);
// The content a script names; nothing for "missing" or an unknown word.
std::optional<CellContent> ParseCellContent(std::string_view name);

}  // namespace host
