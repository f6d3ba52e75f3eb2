#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiTextureSource.h"

namespace engine {

// A texture (a whole-texture sprite, pivot in the middle) over the node's rectangle, tinted
// by its colour. Without a sprite it draws a plain rectangle of its colour (panels, dims,
// and with alpha 0 a full-screen input blocker). Filled images show fillAmount of it.
//
// Template fields: "sprite" (resource name, "Texture/ui/..."), "color" ("#RRGGBB[AA]" or
// [r, g, b(, a)] in 0..255), "imageType" ("Simple" | "Filled"; not "type", which names the
// component in a template), "fillMethod" ("Horizontal" |
// "Vertical" | "Radial360"), "fillAmount" (0..1), "raycastTarget" (bool),
// "preserveAspect" (bool).
class Image : public Graphic {
public:
    void SetSprite(std::string name) { _texture.SetName(std::move(name)); }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture.SetTexture(std::move(texture)); }
    void ClearSprite() { _texture.Clear(); }
    const std::string& sprite() const { return _texture.name(); }
    bool hasSprite() const { return _texture.IsSet(); }

    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1 (a value that is not a number gives 0).
    void SetFillAmount(float amount);
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // An optional material whose colour (and alpha) multiplies the image's.
    const std::shared_ptr<UiMaterial>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<UiMaterial> material) { _material = std::move(material); }
    void ClearMaterial() { _material.reset(); }

    // Sizes the rectangle to the texture's own size; false when it has none (no texture, or
    // no device attached).
    bool SetNativeSize();

    void Draw(UiDrawContext& context) override;

private:
    void DrawSimple(UiDrawContext& context, const Texture* texture, Color tint) const;
    void DrawFilled(UiDrawContext& context, const Texture* texture, Color tint) const;
    void DrawRadial(UiDrawContext& context, const Texture* texture, Color tint, Vector2 min,
                    Vector2 size) const;

    UiTextureSource _texture;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
    std::shared_ptr<UiMaterial> _material;
};

}  // namespace engine
