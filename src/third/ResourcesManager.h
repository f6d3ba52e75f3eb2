#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "common/Singleton.h"

namespace engine {
class AudioClip;
class Material;
struct TextureAsset;
}  // namespace engine

namespace Tezmo {

// Loads the game's read-only assets by name, under a fixed folder per kind. Templates, audio
// clips and materials are cached by the requested name for the whole run, a missing one
// included (as null); textures are looked up on every request.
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
    // Where the hero's and the monsters' templates live, below the templates' folder.
    static constexpr const char* kRolePrefix = "role/";

    // "Prefabs/" + prefabName, or null when there is no such template (logged once).
    Template LoadPrefab(std::string_view prefabName);
    // "Effect/" + prefabName, or null when there is no such template (logged once).
    Template LoadEffect(std::string_view prefabName);

    // "Material/" + name: the shared material, or null when there is none.
    std::shared_ptr<engine::Material> LoadMaterial(std::string_view name);
    // "Audio/" + clipName, or null; a missing clip is reported once.
    std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view clipName);
    // "Texture/" + name; a missing texture is reported on every request and gives a new blank
    // 100 x 100 texture (one without a file, which draws as plain white).
    std::shared_ptr<const engine::TextureAsset> LoadTexture(std::string_view name);

    // Empties the caches; the game never does, tests do between cases.
    void OnRelease() override;

private:
    ResourcesManager() = default;

    using TemplateCache = std::map<std::string, Template, std::less<>>;
    static Template load_cached(TemplateCache& cache, const std::string& folder,
                                std::string_view name);

    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> _cacheAudio;
    TemplateCache _cacheEffect;
    TemplateCache _cachePrefabs;
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> _cacheMaterial;
};

}  // namespace Tezmo
