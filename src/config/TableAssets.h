#pragma once

#include <string_view>

namespace Framework::Scripts::Table::Data {

// Whether the resources the tables name are there, looked up the way the game loads them.
class TableAssets {
public:
    // The object template "Prefabs/role/<name>".
    static bool HasRoleTemplate(std::string_view name);
    // The texture "Texture/<name>" (.svg, else .png, unless the name carries its extension).
    static bool HasTexture(std::string_view name);
};

}  // namespace Framework::Scripts::Table::Data
