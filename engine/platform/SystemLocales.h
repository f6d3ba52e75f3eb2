#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The languages the person at the computer prefers, most wanted first, as locale names the
// way the system writes them ("ja_JP.UTF-8", "zh-Hant-TW", "en").
class SystemLocales {
public:
    // Reads a variable of the environment; null when it is not set.
    using Lookup = std::function<const char*(const char*)>;

    // What a desktop reads: the entries of LANGUAGE (a colon-separated list), then the locale
    // in force, the first set of LC_ALL, LC_MESSAGES and LANG. When none of them is set,
    // what the platform reports (SDL's preferred locales). Empty entries are left out.
    static std::vector<std::string> Preferred();
    // The environment part of Preferred, read through `lookup`.
    static std::vector<std::string> FromEnvironment(const Lookup& lookup);

private:
    static std::vector<std::string> FromPlatform();
};

}  // namespace engine
