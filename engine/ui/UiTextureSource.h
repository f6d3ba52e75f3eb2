#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class RenderDevice;
class Texture;

// The texture of a UI graphic, named like a resource ("Texture/ui/panel" is
// resources/Texture/ui/panel.svg, else .png). It is loaded from the device when first drawn,
// SVG rasterised at the canvas scale, and loaded again only when the device or the scale
// changes. A texture can also be given directly.
class UiTextureSource {
public:
    // A missing file is logged once here and draws as a blank (white) texture.
    void SetName(std::string name);
    void SetTexture(std::shared_ptr<Texture> texture);
    void Clear();

    const std::string& name() const { return _name; }
    bool HasFile() const { return _file.has_value(); }
    bool IsSet() const { return _file.has_value() || _given != nullptr; }

    // The texture for drawing at `scale` output pixels per canvas unit, or null.
    const Texture* Get(RenderDevice& device, float scale);
    // The art's own size in canvas units (texture pixels / raster scale); nothing without a
    // texture or without an attached device.
    std::optional<Vector2> NativeSize();

    // The file for a resource name, or nothing.
    static std::optional<std::filesystem::path> Resolve(const std::string& name);

private:
    std::string _name;
    std::optional<std::filesystem::path> _file;
    std::shared_ptr<Texture> _given;
    std::shared_ptr<Texture> _loaded;
    const RenderDevice* _loadedFor = nullptr;
    float _loadedScale = 0.0f;
};

}  // namespace engine
