#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/backend/BlendMode.h"
#include "engine/core/Object.h"
#include "engine/render/ColorF.h"
#include "engine/render/Vector4.h"

namespace engine {

// Named shader-like properties a renderer reads when it draws:
//   "_Color"      (colour) multiplies the sprite's colour, alpha included;
//   "_dissolve"   (float)  1 whole ... 0 gone, a noise dissolve in between;
//   "_o_position" (vector) with "_clip_dir" (vector): a clip plane through _o_position;
//                 whatever lies behind it (opposite to _clip_dir) is not drawn.
// Shared materials come from MaterialLibrary; Clone makes a private copy. A Material is an
// engine Object, so it can be a tween's target and its tweens can be killed by it.
//
// File format (resources/Material/<name>.json):
//   {"colors": {"_Color": [1, 0.3, 0.3, 1]}, "floats": {"_dissolve": 1},
//    "vectors": {"_clip_dir": [0, 1, 0, 0]}, "blend": "alpha" | "additive"}
class Material : public Object {
public:
    static constexpr std::string_view kMainColor = "_Color";

    explicit Material(std::string name = "Default");
    // A material from a parsed file; properties of the wrong kind are logged and skipped.
    static std::shared_ptr<Material> FromJson(std::string name, const nlohmann::json& document);

    // A copy with the same properties, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return _name; }

    ColorF color() const { return _mainColor ? *_mainColor : ColorF::White(); }
    void SetColor(ColorF color);

    bool HasProperty(std::string_view property) const;
    bool HasColor(std::string_view property) const { return _colors.contains(property); }
    bool HasFloat(std::string_view property) const { return _floats.contains(property); }
    bool HasVector(std::string_view property) const { return _vectors.contains(property); }

    // Absent properties read as white, 0 and the zero vector.
    ColorF GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    void SetColor(std::string_view property, ColorF value);
    void SetFloat(std::string_view property, float value);
    void SetVector(std::string_view property, Vector4 value);

    BlendMode blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }

private:
    std::string _name;
    std::map<std::string, ColorF, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Vector4, std::less<>> _vectors;
    // The "_Color" entry of _colors once there is one (a map's entries stay where they are):
    // fades read and write it every frame.
    ColorF* _mainColor = nullptr;
    BlendMode _blend = BlendMode::Alpha;
};

}  // namespace engine
