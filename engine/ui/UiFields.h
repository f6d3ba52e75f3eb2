#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/backend/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiAnimationClip.h"

namespace engine {

// Reads the UI's template field kinds. A field that is missing gives nothing; one of the
// wrong shape is logged and gives nothing, so the component keeps its default.
class UiFields {
public:
    UiFields() = delete;

    // [x, y]
    static std::optional<Vector2> ReadVector2(const nlohmann::json& fields, std::string_view name);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels 0..255.
    static std::optional<Color> ReadColor(const nlohmann::json& fields, std::string_view name);
    // "Simple" | "Filled" ("Sliced" and "Tiled" draw as simple), or the index 0..3 of those four
    // in the order Simple, Sliced, Tiled, Filled.
    static std::optional<ImageType> ReadImageType(const nlohmann::json& fields,
                                                  std::string_view name);
    // "Horizontal" | "Vertical" | "Radial360", or 0 | 1 | 4.
    static std::optional<FillMethod> ReadFillMethod(const nlohmann::json& fields,
                                                    std::string_view name);
    // A TextAnchor name ("UpperLeft" ... "LowerRight") or its index 0..8.
    static std::optional<TextAnchor> ReadTextAnchor(const nlohmann::json& fields,
                                                    std::string_view name);
    // One clip of a LegacyAnimation's "clips" list; nothing when it has no name.
    static std::optional<UiAnimationClip> ReadClip(const nlohmann::json& clip);
};

}  // namespace engine
