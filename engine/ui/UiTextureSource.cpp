/*
 * Supplies a texture that was either handed in or found by resource name. SetName only resolves
 * the file; Get loads it and keeps one texture for the latest device and scale. Setting one kind
 * of source clears the other.
 */
#include "engine/ui/UiTextureSource.h"

#include "engine/backend/RenderDevice.h"
#include "engine/backend/Texture.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Graphics.h"

namespace engine {

std::optional<std::filesystem::path> UiTextureSource::Resolve(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const std::filesystem::path asGiven(name);
    if (asGiven.has_extension()) {
        if (auto file = Paths::FindResource(name)) return file;
    }
    // Also tried when a name with an extension was not found as given, so "a.b" can still match
    // "a.b.svg".
    for (const char* extension : {".svg", ".png"}) {
        if (auto file = Paths::FindResource(name + extension)) return file;
    }
    return std::nullopt;
}

void UiTextureSource::SetName(std::string name) {
    // Repeating a name keeps the loaded texture. The second test matters because a given texture
    // leaves the name empty, and SetName("") must then still clear it.
    if (name == _name && !_given) return;
    Clear();
    _name = std::move(name);
    if (_name.empty()) return;
    _file = Resolve(_name);
    if (!_file) Log::Error("ui: texture '{}' not found", _name);
}

void UiTextureSource::SetTexture(std::shared_ptr<Texture> texture) {
    Clear();
    _given = std::move(texture);
}

void UiTextureSource::Clear() {
    _name.clear();
    _file.reset();
    _given.reset();
    _loaded.reset();
    _loadedFor = nullptr;
    _loadedScale = 0.0f;
}

const Texture* UiTextureSource::Get(RenderDevice& device, float scale) {
    if (_given) return _given.get();
    if (!_file || scale <= 0.0f) return nullptr;
    if (_loadedFor != &device || _loadedScale != scale) {
        _loaded = device.LoadTexture(*_file, scale);
        // Recorded whatever the load returned, so a null result is not retried on every draw.
        _loadedFor = &device;
        _loadedScale = scale;
    }
    return _loaded.get();
}

std::optional<Vector2> UiTextureSource::NativeSize() {
    const Texture* texture = _given.get();
    if (!texture) {
        RenderDevice* device = Graphics::Device();
        if (!device || !_file) return std::nullopt;
        // A texture loaded at another scale serves as well, since the scale is divided out: 200
        // pixels at scale 2 are 100 units.
        texture = _loaded && _loadedFor == device ? _loaded.get() : Get(*device, 1.0f);
    }
    if (!texture || texture->Scale() <= 0.0f) return std::nullopt;
    return Vector2{texture->Width() / texture->Scale(), texture->Height() / texture->Scale()};
}

}  // namespace engine
