#include "engine/platform/SystemLocales.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/platform/Log.h"

namespace engine {

namespace {

void AddSplit(std::string_view list, std::vector<std::string>& out) {
    while (!list.empty()) {
        const size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) out.emplace_back(entry);
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
}

}  // namespace

std::vector<std::string> SystemLocales::Preferred() {
    std::vector<std::string> locales =
        FromEnvironment([](const char* name) { return std::getenv(name); });
    if (locales.empty()) locales = FromPlatform();
    return locales;
}

std::vector<std::string> SystemLocales::FromEnvironment(const Lookup& lookup) {
    std::vector<std::string> locales;
    if (const char* list = lookup("LANGUAGE")) AddSplit(list, locales);
    // Only the first of these is in force, as for every program of the desktop.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (!value || !*value) continue;
        locales.emplace_back(value);
        break;
    }
    return locales;
}

std::vector<std::string> SystemLocales::FromPlatform() {
    std::vector<std::string> locales;
    SDL_Locale* reported = SDL_GetPreferredLocales();
    if (!reported) {
        Log::Info("locales: the platform reports none ({})", SDL_GetError());
        return locales;
    }
    for (const SDL_Locale* locale = reported; locale->language; ++locale) {
        std::string name = locale->language;
        if (locale->country) name += std::string("_") + locale->country;
        locales.push_back(std::move(name));
    }
    SDL_free(reported);
    return locales;
}

}  // namespace engine
