#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/ScopedEnvironment.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/GameKit.h"

namespace kit {

// For as long as it lives: a system whose languages are LANGUAGE = `language` and LANG =
// `lang` (LC_ALL and LC_MESSAGES left empty), and a preference store of its own, so that the
// language a game starts in depends on nothing of the machine running the test.
class SystemLocale {
public:
    SystemLocale(const std::string& language, const std::string& lang) {
        _environment.Set("LANGUAGE", language);
        _environment.Set("LC_ALL", "");
        _environment.Set("LC_MESSAGES", "");
        _environment.Set("LANG", lang);
        engine::PlayerPrefs::Open(_prefs.path());
    }
    const std::filesystem::path& prefsDirectory() const { return _prefs.path(); }

private:
    engine::ScopedEnvironment _environment;
    TempDir _prefs;
};

}  // namespace kit
