#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextureAsset.h"

namespace engine {

// Texture files by resource name: "Texture/piece/Red" is resources/Texture/piece/Red.svg, or
// .png when there is no SVG (a name may also carry its extension). Lookups are cached, a miss
// included (logged once).
class TextureLibrary {
public:
    static TextureLibrary& Instance();

    std::shared_ptr<const TextureAsset> Find(std::string_view name);
    void Clear();

    // The raster scale a texture is loaded at for a wanted scale: the smallest of a few fixed
    // steps that is not below it (the largest step beyond), so resizes and small zooms reuse
    // the textures already made.
    static float RasterStep(float wanted);

private:
    std::shared_ptr<const TextureAsset> Resolve(std::string_view name);

    std::map<std::string, std::shared_ptr<const TextureAsset>, std::less<>> _assets;
    int _nextId = 1;
};

}  // namespace engine
