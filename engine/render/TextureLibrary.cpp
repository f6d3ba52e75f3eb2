/*
 * Maps texture names to files with their art size, and chooses the scale at which art is
 * rasterised. Find looks in its map first and on a miss calls Resolve, which searches the
 * resources and gives a new asset its id. Failures are stored as null as well, so a missing name
 * is searched for and warned about once until Clear.
 */
#include "engine/render/TextureLibrary.h"

#include <array>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/backend/ImageSize.h"

namespace engine {

namespace {

// Must stay ascending: RasterStep returns the first step that is large enough and uses the last as
// its ceiling.
constexpr std::array<float, 14> kRasterSteps{0.25f, 0.375f, 0.5f,  0.625f, 0.75f, 0.875f, 1.0f,
                                             1.25f, 1.5f,   1.75f, 2.0f,   2.5f,  3.0f,   4.0f};

bool HasImageExtension(std::string_view name) {
    return name.ends_with(".svg") || name.ends_with(".png");
}

}  // namespace

TextureLibrary& TextureLibrary::Instance() {
    static TextureLibrary library;
    return library;
}

std::shared_ptr<const TextureAsset> TextureLibrary::Find(std::string_view name) {
    // Keyed with the root too, so tests that point the resources elsewhere get fresh lookups.
    std::string key = Paths::ResourceRoot().string();
    key.push_back('|');
    key.append(name);
    if (auto it = _assets.find(key); it != _assets.end()) return it->second;
    auto asset = Resolve(name);
    if (!asset)
        Log::Warning("texture '{}' not found under {}", name, Paths::ResourceRoot().string());
    _assets.emplace(std::move(key), asset);
    return asset;
}

void TextureLibrary::Clear() {
    // _nextId is not reset, so assets found afterwards get new ids and cannot match cache entries
    // made for old ones.
    _assets.clear();
}

std::shared_ptr<const TextureAsset> TextureLibrary::Resolve(std::string_view name) {
    if (name.empty()) return nullptr;
    std::optional<std::filesystem::path> file;
    if (HasImageExtension(name)) {
        file = Paths::FindResource(name);
    } else {
        const std::string base(name);
        file = Paths::FindResource(base + ".svg");
        if (!file) file = Paths::FindResource(base + ".png");
    }
    if (!file) return nullptr;
    const auto size = ImageSize::Read(*file);
    if (!size) {
        Log::Warning("texture '{}': cannot tell the size of {}", name, file->string());
        return nullptr;
    }
    auto asset = std::make_shared<TextureAsset>();
    asset->id = _nextId++;
    asset->name = std::string(name);
    asset->file = *file;
    asset->nativeSize = *size;
    return asset;
}

float TextureLibrary::RasterStep(float wanted) {
    if (!std::isfinite(wanted) || wanted <= 0.0f) return 1.0f;
    // A hair of slack so 0.75 computed as 0.7499999 stays on the 0.75 step.
    for (float step : kRasterSteps) {
        // Rounds up: 1.1 needs at least 1.0945 and gets 1.25, while 1.004 needs 0.99898 and stays
        // on 1.0.
        if (step >= wanted * 0.995f) return step;
    }
    return kRasterSteps.back();
}

}  // namespace engine
