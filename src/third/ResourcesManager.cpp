/*
 * Loads assets from a folder per kind and keeps templates, clips and materials in maps keyed by
 * the requested name without its folder. A hit is found straight from the string_view; a miss
 * loads, stores the result, null or not, and returns it. Results are shared pointers, so OnRelease
 * drops only the manager's own references and assets held elsewhere stay alive.
 */
#include "third/ResourcesManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/TextureAsset.h"
#include "engine/render/TextureLibrary.h"

namespace Tezmo {

ResourcesManager::Template ResourcesManager::LoadPrefab(std::string_view prefabName) {
    return load_cached(_cachePrefabs, prefabsPath, prefabName);
}

ResourcesManager::Template ResourcesManager::LoadEffect(std::string_view prefabName) {
    return load_cached(_cacheEffect, effectPath, prefabName);
}

std::shared_ptr<engine::Material> ResourcesManager::LoadMaterial(std::string_view name) {
    if (const auto it = _cacheMaterial.find(name); it != _cacheMaterial.end()) return it->second;
    auto material = engine::MaterialLibrary::Instance().Load(materialPath + std::string(name));
    _cacheMaterial.emplace(std::string(name), material);
    return material;
}

std::shared_ptr<engine::AudioClip> ResourcesManager::LoadAudioClip(std::string_view clipName) {
    if (const auto it = _cacheAudio.find(clipName); it != _cacheAudio.end()) return it->second;
    auto clip = engine::AudioClip::Load(audioPath + std::string(clipName));
    // Reached only on a miss; the null stored next makes later requests return at the find above,
    // without a second report.
    if (!clip) engine::Log::Error(">>>>> 获取音频错误{}", clipName);
    _cacheAudio.emplace(std::string(clipName), clip);
    return clip;
}

std::shared_ptr<const engine::TextureAsset> ResourcesManager::LoadTexture(std::string_view name) {
    auto texture = engine::TextureLibrary::Instance().Find(texturePath + std::string(name));
    if (texture) return texture;
    engine::Log::Error("....texture load error, path:{}", name);
    // The result is therefore not null, and callers can read its size without a check.
    auto blank = std::make_shared<engine::TextureAsset>();
    blank->nativeSize = {100.0f, 100.0f};
    return blank;
}

void ResourcesManager::OnRelease() {
    _cacheAudio.clear();
    _cacheEffect.clear();
    _cachePrefabs.clear();
    _cacheMaterial.clear();
}

// Prefabs and effects share this path but not a map, so the name "Hero" can stand for both
// "Prefabs/Hero" and "Effect/Hero" without a clash.
ResourcesManager::Template ResourcesManager::load_cached(TemplateCache& cache,
                                                         const std::string& folder,
                                                         std::string_view name) {
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    // A failed load is kept too, so a missing template is reported once.
    Template loaded = engine::Templates::Instance().Load(folder + std::string(name));
    cache.emplace(std::string(name), loaded);
    return loaded;
}

}  // namespace Tezmo
