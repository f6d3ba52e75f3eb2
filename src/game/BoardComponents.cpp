/*
 * Ties the component names used in board templates to their classes and copies template fields
 * into the members of a component. RegisterBoardComponents() hands each class to the shared
 * registry, adding a reader where the class has fields to fill. Colours go through read_color(),
 * which leaves the member as it was whenever the field is missing or cannot be read.
 */
#include "game/BoardComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/sub/ColorTag.h"
#include "game/sub/Locator.h"
#include "game/sub/OccupyTag.h"
#include "game/sub/TagSub.h"

namespace Tezmo {

namespace {

// None is in the list too, so a template may name "None" as well as the five brick colours.
constexpr ColorType kAllColors[] = {ColorType::Red,   ColorType::Yellow, ColorType::Blue,
                                    ColorType::Green, ColorType::Purple, ColorType::None};

// A colour field: the value's name or its number; anything else is logged and ignored.
void read_color(const nlohmann::json& fields, ColorType& out) {
    const auto it = fields.find("_colorType");
    // A missing field is no error: the component keeps its default and nothing is logged.
    if (it == fields.end()) return;
    if (it->is_number_integer()) {
        const int value = it->get<int>();
        // Checked before the cast: 4 becomes Purple and 5 None, while 6 or -1 falls through to the
        // log line.
        if (value >= 0 && value <= static_cast<int>(ColorType::None)) {
            out = static_cast<ColorType>(value);
            return;
        }
    } else if (it->is_string()) {
        const std::string name = it->get<std::string>();
        for (const ColorType color : kAllColors) {
            // The match is exact: "Red" is found, "red" ends up in the log.
            if (NameOf(color) != name) continue;
            out = color;
            return;
        }
    }
    engine::Log::Error("template field _colorType: {} is no ColorType", it->dump());
}

}  // namespace

// The readers write private members; CheckerBoard and Piece allow it by naming this function a
// friend, which covers the lambdas inside it.
void RegisterBoardComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<CheckerBoard>(
        "CheckerBoard",
        [](CheckerBoard& board, const nlohmann::json& fields, const engine::TemplateContext&) {
            engine::ReadField(fields, "_topSpace", board._topSpace);
            engine::ReadField(fields, "_bottomSpace", board._bottomSpace);
            engine::ReadField(fields, "_leftSpace", board._leftSpace);
            engine::ReadField(fields, "_rightSpace", board._rightSpace);
            engine::ReadField(fields, "_rowSpace", board._rowSpace);
            engine::ReadField(fields, "_colSpace", board._colSpace);
        });
    registry.Register<Lattice>("Lattice");
    registry.Register<OccupyTag>("OccupyTag");
    registry.Register<Locator>("Locator");
    registry.Register<TagSub>(
        "TagSub", [](TagSub& tag, const nlohmann::json& fields, const engine::TemplateContext&) {
            engine::ReadField(fields, "_dropable", tag._dropable);
            engine::ReadField(fields, "_operator", tag._operator);
            engine::ReadField(fields, "_isWalkable", tag._isWalkable);
        });
    registry.Register<ColorTag>(
        "ColorTag", [](ColorTag& tag, const nlohmann::json& fields,
                       const engine::TemplateContext&) { read_color(fields, tag._colorType); });
    registry.Register<Piece>(
        "Piece", [](Piece& piece, const nlohmann::json& fields, const engine::TemplateContext&) {
            read_color(fields, piece._colorType);
        });
}

}  // namespace Tezmo
