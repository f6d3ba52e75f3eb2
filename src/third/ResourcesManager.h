#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "common/Singleton.h"

namespace Tezmo {

// Loads the game's read-only assets by name, under a fixed folder per kind. Templates are
// cached by the requested name for the whole run, a missing one included (as null).
class ResourcesManager : public Singleton<ResourcesManager> {
    friend class Singleton<ResourcesManager>;

public:
    // An object template: the parsed document, instantiated with engine::Templates.
    using Template = std::shared_ptr<const nlohmann::json>;

    const std::string audioPath = "Audio/";
    const std::string effectPath = "Effect/";
    const std::string texturePath = "Texture/";
    const std::string prefabsPath = "Prefabs/";
    const std::string materialPath = "Material/";

    // "Prefabs/" + prefabName, or null when there is no such template (logged once).
    Template LoadPrefab(std::string_view prefabName);
    // "Effect/" + prefabName, or null when there is no such template (logged once).
    Template LoadEffect(std::string_view prefabName);

    // Empties the caches; the game never does, tests do between cases.
    void OnRelease() override;

private:
    ResourcesManager() = default;

    using TemplateCache = std::map<std::string, Template, std::less<>>;
    static Template load_cached(TemplateCache& cache, const std::string& folder,
                                std::string_view name);

    TemplateCache _cacheEffect;
    TemplateCache _cachePrefabs;
};

}  // namespace Tezmo
