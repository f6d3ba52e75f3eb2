/*
 * Turns the font name given by UI data into a family name. An empty name gives the default and a
 * name without the "Fonts/" prefix comes back as it is. A prefixed name is looked up in the map,
 * and on a miss ReadDescriptor reads its JSON file.
 */
#include "engine/ui/FontLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

std::string FontLibrary::FamilyOf(std::string_view font) {
    if (font.empty()) return std::string(kDefaultFamily);
    if (!font.starts_with("Fonts/")) return std::string(font);
    if (auto it = _families.find(font); it != _families.end()) return it->second;
    std::string family = ReadDescriptor(std::string(font));
    // The default is stored for a bad descriptor too, so the file search and the warning are not
    // repeated until ClearCache.
    _families.emplace(std::string(font), family);
    return family;
}

std::string FontLibrary::ReadDescriptor(const std::string& font) {
    const auto file = Paths::FindResource(font + ".json");
    const auto text = file ? Paths::ReadFile(*file) : std::nullopt;
    if (!text) {
        Log::Warning("ui: font '{}' not found; using {}", font, kDefaultFamily);
        return std::string(kDefaultFamily);
    }
    // With exceptions turned off, malformed JSON gives a discarded value; that is not an object,
    // so it ends at the warning below.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object()) {
        if (auto family = json.find("family");
            family != json.end() && family->is_string() && !family->get<std::string>().empty()) {
            return family->get<std::string>();
        }
    }
    Log::Warning("ui: font '{}' names no family; using {}", font, kDefaultFamily);
    return std::string(kDefaultFamily);
}

}  // namespace engine
