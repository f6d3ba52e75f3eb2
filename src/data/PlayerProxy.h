#pragma once

#include <optional>

#include "data/PlayerModule.h"
#include "engine/mvc/Proxy.h"

namespace Tezmo {

// Serves the player record to the game. Every change of a property is saved at once and
// announced to the mediators through the facade the proxy is registered with.
class PlayerProxy : public engine::mvc::Proxy {
public:
    static constexpr const char* NAME = "PlayerProxy";

    // Loads the stored record, or starts from a fresh one.
    PlayerProxy();

    // The stored record; nothing when there is none or it cannot be read (a text that cannot
    // be read is kept under "save.corrupt" and logged; "save" itself stays as it is).
    std::optional<PlayerModule> Load();
    void Save();

    int Coin() const { return _model.Coin; }
    void Coin(int value);
    int HistoryWave() const { return _model.HistoryWave; }
    void HistoryWave(int value);
    int UpgradeId() const { return _model.UpgradeId; }
    void UpgradeId(int value);
    // Not saved and not announced.
    void SetLanguage(int languageId) { _model.languageId = languageId; }
    // The player chose `languageId`: the record is saved with it, then the choice is marked
    // ("language_chosen"), so that an interrupted write never marks a choice it lacks.
    void ChooseLanguage(int languageId);

    const PlayerModule& Model() const { return _model; }

private:
    void Change(int PlayerModule::*field, int value, const char* notification);
    void KeepCorruptCopy(const std::string& text, const std::string& problem);

    PlayerModule _model;
};

}  // namespace Tezmo
