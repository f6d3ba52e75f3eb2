/*
 * Turns cell contents into words and back; parsing compares with CellContentName's own output, so
 * each word is spelled in one place.
 */
#include "CellContent.h"

namespace host {

std::string_view CellContentName(CellContent content) {
    switch (content) {
        case CellContent::Empty:
            return "empty";
        case CellContent::Brick:
            return "brick";
        case CellContent::Hero:
            return "hero";
        case CellContent::Monster:
            return "monster";
        // Leaves the switch for the final return, which also covers values outside the
        // enumerators.
        case CellContent::Missing:
            break;
    }
    return "missing";
}

std::optional<CellContent> ParseCellContent(std::string_view name) {
    for (CellContent content :
         {CellContent::Empty, CellContent::Brick, CellContent::Hero, CellContent::Monster}) {
        if (CellContentName(content) == name) return content;
    }
    return std::nullopt;
}

}  // namespace host
