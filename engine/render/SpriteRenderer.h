#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/TextureAsset.h"

namespace engine {

class Texture;

// A textured quad in the world. The texture is a resource name ("Texture/piece/Red": the
// .svg, else the .png under resources/), rasterised for the camera's scale on screen;
// pixelsPerUnit art pixels span one world unit. The pivot is the point of the sprite (0..1,
// from its bottom-left) that sits on the object's position. Drawn by depth (larger z is
// farther), then sortingOrder (higher on top).
//
// Template fields ("SpriteRenderer"): "sprite" (resource name), "color" ([r, g, b, a] in 0..1
// or "#RRGGBB[AA]"), "flipX", "flipY" (bool), "sortingOrder" (int), "pivot" ([x, y]),
// "pixelsPerUnit" (float, 100), "material" (shared material path, "Material/atk").
class SpriteRenderer : public Renderer {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // A missing texture leaves the renderer without one (logged once per name).
    void SetSprite(std::string_view name);
    const std::string& sprite() const { return _sprite; }
    bool hasTexture() const { return _asset != nullptr; }
    // The art's own size in pixels; zero without a texture.
    Vector2 nativeSize() const;

    float pixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    ColorF color() const { return _color; }
    void SetColor(ColorF color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // The sprite's box in its object's space (before the transform), and in the world (the box
    // around the transformed corners).
    Bounds localBounds() const;
    Bounds bounds() const override;
    void Render(const RenderContext& context) override;

private:
    std::array<Vector3, 4> WorldCorners() const;

    std::string _sprite;
    std::shared_ptr<const TextureAsset> _asset;
    float _pixelsPerUnit = kDefaultPixelsPerUnit;
    Vector2 _pivot{0.5f, 0.5f};
    ColorF _color;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
