#pragma once

#include <optional>

#include "data/PlayerModule.h"
#include "engine/mvc/Proxy.h"

namespace Tezmo {

// Serves the player record to the game. Every change of a property is saved at once and
// announced to the mediators through the facade the proxy is registered with. A purchase and
// a banking change two properties in one durable write (both or neither reach the disk), then
// announce each change in their order.
class PlayerProxy : public engine::mvc::Proxy {
public:
    static constexpr const char* NAME = "PlayerProxy";

    // Loads the stored record, or starts from a fresh one.
    PlayerProxy();

    // The stored record; nothing when there is none or it cannot be read. A member that cannot
    // be read reads 0 and spares the others. A text with anything unreadable is kept under
    // "save.corrupt" and logged; "save" itself stays as it is until the next change.
    std::optional<PlayerModule> Load();
    void Save();

    int Coin() const { return _model.Coin; }
    void Coin(int value);
    int HistoryWave() const { return _model.HistoryWave; }
    void HistoryWave(int value);
    int UpgradeId() const { return _model.UpgradeId; }
    void UpgradeId(int value);
    // Pays `price` and records `upgradeId` as bought: "LOCAL_MODEL_COIN", then
    // "LOCAL_MODEL_UPGRADEID". The caller has checked that the coins suffice.
    void Purchase(int price, int upgradeId);
    // Adds a run's `gold` to the coins (stopping at the largest int) and raises the best wave
    // to `wave` when it is higher: "LOCAL_MODEL_HISWAVE" (only when raised), then
    // "LOCAL_MODEL_COIN". True when the wave is the new best. With `runSerial`, the serial is
    // recorded as the last banked run in the same durable write as the record.
    bool Bank(int gold, int wave, std::optional<int> runSerial = std::nullopt);
    // Adds `gold` to the coins, stopping at the largest int.
    void AddCoin(int gold);

    // Not saved and not announced.
    void SetLanguage(int languageId) { _model.languageId = languageId; }
    // The player chose `languageId`: the record is saved with it, then the choice is marked
    // ("language_chosen"), so that an interrupted write never marks a choice it lacks.
    void ChooseLanguage(int languageId);

    const PlayerModule& Model() const { return _model; }

private:
    void Change(int PlayerModule::*field, int value, const char* notification);
    void KeepCorruptCopy(const std::string& text, const std::string& problem, bool partly);

    PlayerModule _model;
};

}  // namespace Tezmo
