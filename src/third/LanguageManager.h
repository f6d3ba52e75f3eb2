#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/Singleton.h"

namespace Tezmo {

// The current language and its font; turns text ids into texts of the language table.
class LanguageManager : public Singleton<LanguageManager> {
    friend class Singleton<LanguageManager>;

public:
    static constexpr const char* kFontFolder = "Fonts/";

    // The language the game starts in (see LanguageChoice::AtStart) with its font. The facade
    // calls this once, after its managers exist and before the player proxy is registered.
    void Init() override;
    // The language Init takes whatever was chosen or the system says (the host's --language);
    // nothing lets the choice and the system decide again.
    void SetRunLanguage(std::optional<int> languageId) { _runLanguage = languageId; }
    // Takes the font "Fonts/" + languageName; when it exists, the language and font change
    // and "LOCAL_LANGUAGE_SWITCH" goes out. Otherwise nothing changes.
    void SwitchLanguage(int languageId, std::string_view languageName);

    // The text `id` in the current language, with every backslash-n made a line break.
    // An id the table lacks gives an empty text and a warning.
    std::string GetText(int id) const;
    // GetText(id) with {0}, {1}... filled in by FillFormat.
    std::string GetFormatText(int id, std::initializer_list<std::string> args) const;
    std::string GetFormatText(int id, std::span<const std::string> args) const;

    // Replaces each "{i}" with args[i]; everything else, malformed braces and indices without
    // an argument included, stays as written. Inserted arguments are not scanned again.
    static std::string FillFormat(std::string_view format, std::span<const std::string> args);
    static std::string FillFormat(std::string_view format, std::initializer_list<std::string> args);
    // The text with every backslash-n (as the tables write it) made a line break.
    static std::string WithLineBreaks(std::string_view text);

    int currentLanguageID() const { return _currentLanguageID; }
    // The font of the current language, as a label takes it ("Fonts/<name>"); empty before
    // the first switch.
    const std::string& CurrentFont() const { return _currentFont; }

private:
    LanguageManager() = default;

    int _currentLanguageID = 1;
    std::string _currentFont;
    std::optional<int> _runLanguage;
};

}  // namespace Tezmo
