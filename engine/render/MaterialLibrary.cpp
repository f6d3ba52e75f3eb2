/*
 * Loads materials from JSON resources and shares one instance per path. Load answers from the
 * cache and reads the file only for a path it has not seen since the last Clear. Materials already
 * handed out outlive a Clear through their shared pointers.
 */
#include "engine/render/MaterialLibrary.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

std::shared_ptr<Material> Read(std::string_view path) {
    const auto file = Paths::FindResource(std::string(path) + ".json");
    const auto text = file ? Paths::ReadFile(*file) : std::nullopt;
    if (!text) {
        Log::Warning("material '{}' not found", path);
        return nullptr;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("material '{}' is not valid JSON", path);
        return nullptr;
    }
    // The material is named after the last path part: "Material/atk" becomes "atk".
    return Material::FromJson(std::filesystem::path(path).filename().string(), document);
}

}  // namespace

MaterialLibrary& MaterialLibrary::Instance() {
    static MaterialLibrary library;
    return library;
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view path) {
    if (auto it = _materials.find(path); it != _materials.end()) return it->second;
    auto material = Read(path);
    _materials.emplace(std::string(path), material);
    return material;
}

}  // namespace engine
