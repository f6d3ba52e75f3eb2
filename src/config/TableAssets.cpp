#include "config/TableAssets.h"

#include <string>

#include "engine/platform/Paths.h"

namespace Framework::Scripts::Table::Data {

namespace {

bool HasResource(const std::string& relative) {
    return engine::Paths::FindResource(relative).has_value();
}

}  // namespace

bool TableAssets::HasRoleTemplate(std::string_view name) {
    return !name.empty() && HasResource("Prefabs/role/" + std::string(name) + ".json");
}

bool TableAssets::HasTexture(std::string_view name) {
    if (name.empty()) return false;
    const std::string base = "Texture/" + std::string(name);
    return HasResource(base) || HasResource(base + ".svg") || HasResource(base + ".png");
}

}  // namespace Framework::Scripts::Table::Data
