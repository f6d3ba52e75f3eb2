#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTextureSource.h"

namespace engine {

// A texture drawn as it is over the node's rectangle; a blank (white, tinted by the colour)
// rectangle while it has none or its file is missing.
//
// Template fields: "texture" (resource name), "color", "raycastTarget".
class RawImage : public Graphic {
public:
    void SetTextureName(std::string name) { _texture.SetName(std::move(name)); }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture.SetTexture(std::move(texture)); }
    const std::string& textureName() const { return _texture.name(); }
    bool hasTexture() const { return _texture.IsSet(); }
    // Sizes the rectangle to the texture's own size; false without one.
    bool SetNativeSize();

    void Draw(UiDrawContext& context) override;

private:
    UiTextureSource _texture;
};

}  // namespace engine
