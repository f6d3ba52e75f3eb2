#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tezmo {

// The languages the game is written in, and how a system's locale names pick one.
class GameLanguages {
public:
    struct Language {
        int id;            // the column of the language table
        const char* name;  // the language's own name for itself, as the settings show it
        const char* code;  // how the host's --language names it
        const char* font;  // the font resource under "Fonts/"
    };

    static constexpr int SimplifiedChinese = 0;
    static constexpr int English = 1;
    static constexpr int TraditionalChinese = 2;
    static constexpr int Japanese = 3;

    static std::span<const Language> All();
    // Null for a number outside 0-3.
    static const Language* Find(int id);
    // The language after `id` in the order of All, the first after the last.
    static int Next(int id);

    // The language a locale name asks for ("zh_TW.UTF-8", "zh-Hant", "ja", "en-GB"...), or
    // nothing when the game does not have it ("fr", "C", "").
    static std::optional<int> FromLocale(std::string_view locale);
    // The first of `locales` the game has; English when none is.
    static int FirstOf(std::span<const std::string> locales);
    // A name of the host's command line: a code of All ("zh", "en", "zh-Hant", "ja") or a
    // number 0-3; nothing for anything else.
    static std::optional<int> FromOption(std::string_view text);
};

}  // namespace Tezmo
