#include "third/ResourcesManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Templates.h"

namespace Tezmo {

ResourcesManager::Template ResourcesManager::LoadPrefab(std::string_view prefabName) {
    return load_cached(_cachePrefabs, prefabsPath, prefabName);
}

ResourcesManager::Template ResourcesManager::LoadEffect(std::string_view prefabName) {
    return load_cached(_cacheEffect, effectPath, prefabName);
}

void ResourcesManager::OnRelease() {
    _cacheEffect.clear();
    _cachePrefabs.clear();
}

ResourcesManager::Template ResourcesManager::load_cached(TemplateCache& cache,
                                                         const std::string& folder,
                                                         std::string_view name) {
    if (const auto it = cache.find(name); it != cache.end())
        return it->second;
    // A failed load is kept too, so a missing template is reported once.
    Template loaded = engine::Templates::Instance().Load(folder + std::string(name));
    cache.emplace(std::string(name), loaded);
    return loaded;
}

}  // namespace Tezmo
