#include "third/LanguageChoice.h"

#include <memory>
#include <string>
#include <vector>

#include "data/GamePrefs.h"
#include "data/PlayerModuleCodec.h"
#include "data/PlayerProxy.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemLocales.h"
#include "engine/replay/ReplaySession.h"
#include "manager/GameFacade.h"
#include "third/GameLanguages.h"
#include "third/LanguageManager.h"

namespace Tezmo {

namespace {

// The desktop's languages belong to the recorded session: a replay on another desktop must
// start in the language the player met.
std::vector<std::string> SessionLocales() {
    const std::string listed = engine::ReplaySession::Instance().Outside("system-locales", [] {
        std::string lines;
        for (const std::string& locale : engine::SystemLocales::Preferred())
            lines += locale + '\n';
        return lines;
    });
    std::vector<std::string> locales;
    for (size_t start = 0, end = 0; start < listed.size(); start = end + 1) {
        end = listed.find('\n', start);
        if (end == std::string::npos) end = listed.size();
        if (end > start) locales.push_back(listed.substr(start, end - start));
    }
    return locales;
}

}  // namespace

std::optional<int> LanguageChoice::Stored() {
    if (GamePrefs::Get(PrefKeys::LanguageChosen) <= 0) return std::nullopt;
    const PlayerModuleCodec::Result read = PlayerModuleCodec::Read(GamePrefs::Get(PrefKeys::Save));
    if (!read.record) return std::nullopt;
    if (read.Skipped("languageId")) {
        engine::Log::Warning("language: the stored choice cannot be read; following the system");
        return std::nullopt;
    }
    if (!GameLanguages::Find(read.record->languageId)) {
        engine::Log::Warning("language: the stored choice {} is no language; following the system",
                             read.record->languageId);
        return std::nullopt;
    }
    return read.record->languageId;
}

int LanguageChoice::AtStart(std::optional<int> forRun) {
    if (forRun && GameLanguages::Find(*forRun)) {
        engine::Log::Info("language: {} for this run", *forRun);
        return *forRun;
    }
    if (const auto chosen = Stored()) {
        engine::Log::Info("language: {}, as the player chose", *chosen);
        return *chosen;
    }
    const std::vector<std::string> locales = SessionLocales();
    const int id = GameLanguages::FirstOf(locales);
    engine::Log::Info("language: {}, from the system's {}", id,
                      locales.empty() ? std::string("(none)") : locales.front());
    return id;
}

bool LanguageChoice::Choose(int languageId) {
    const GameLanguages::Language* language = GameLanguages::Find(languageId);
    if (!language) {
        engine::Log::Warning("language: {} is no language", languageId);
        return false;
    }
    LanguageManager& manager = LanguageManager::Instance();
    manager.SwitchLanguage(languageId, language->font);
    if (manager.currentLanguageID() != languageId) return false;
    auto proxy = std::dynamic_pointer_cast<PlayerProxy>(
        GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME));
    if (!proxy) {
        engine::Log::Error("language: no {}; the choice of {} is not stored", PlayerProxy::NAME,
                           languageId);
        return false;
    }
    proxy->ChooseLanguage(languageId);
    return true;
}

}  // namespace Tezmo
