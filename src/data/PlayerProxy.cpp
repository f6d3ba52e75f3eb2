#include "data/PlayerProxy.h"

#include "common/MessageType.h"
#include "common/Saturating.h"
#include "data/GamePrefs.h"
#include "data/PlayerModuleCodec.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsTransaction.h"

namespace Tezmo {

// Blank and unreadable texts both end in a record of zeros, and nothing is written to "save" here.
PlayerProxy::PlayerProxy() : engine::mvc::Proxy(NAME), _model(Load().value_or(PlayerModule{})) {}

std::optional<PlayerModule> PlayerProxy::Load() {
    const std::string text = GamePrefs::Get(PrefKeys::Save);
    PlayerModuleCodec::Result result = PlayerModuleCodec::Read(text);
    if (result.Failed()) KeepCorruptCopy(text, result.error, result.record.has_value());
    return result.record;
}

void PlayerProxy::Save() {
    GamePrefs::Set(PrefKeys::Save, PlayerModuleCodec::Write(_model));
}

// The value is the new total, not an amount to add: with 30 coins, Coin(50) leaves 50.
void PlayerProxy::Coin(int value) {
    Change(&PlayerModule::Coin, value, MessageType::LOCAL_MODEL_COIN);
}

void PlayerProxy::HistoryWave(int value) {
    Change(&PlayerModule::HistoryWave, value, MessageType::LOCAL_MODEL_HISWAVE);
}

void PlayerProxy::UpgradeId(int value) {
    Change(&PlayerModule::UpgradeId, value, MessageType::LOCAL_MODEL_UPGRADEID);
}

void PlayerProxy::ChooseLanguage(int languageId) {
    _model.languageId = languageId;
    Save();
    GamePrefs::Set(PrefKeys::LanguageChosen, 1);
}

void PlayerProxy::Purchase(int price, int upgradeId) {
    _model.Coin = Saturating::Sub(_model.Coin, price);
    _model.UpgradeId = upgradeId;
    Save();
    SendNotification(MessageType::LOCAL_MODEL_COIN, _model.Coin);
    SendNotification(MessageType::LOCAL_MODEL_UPGRADEID, _model.UpgradeId);
}

bool PlayerProxy::Bank(int gold, int wave, std::optional<int> runSerial) {
    const bool best = wave > _model.HistoryWave;
    {
        // A kill leaves both or neither: never gold banked while its run is offered again.
        engine::PrefsTransaction transaction(engine::PlayerPrefs::Store());
        if (best) _model.HistoryWave = wave;
        _model.Coin = Saturating::Add(_model.Coin, gold);
        Save();
        if (runSerial) GamePrefs::Set(PrefKeys::LastBankedRun, *runSerial);
    }
    if (best) SendNotification(MessageType::LOCAL_MODEL_HISWAVE, _model.HistoryWave);
    SendNotification(MessageType::LOCAL_MODEL_COIN, _model.Coin);
    return best;
}

void PlayerProxy::AddCoin(int gold) {
    Coin(Saturating::Add(_model.Coin, gold));
}

void PlayerProxy::Change(int PlayerModule::*field, int value, const char* notification) {
    _model.*field = value;
    // Saving comes before the notification, so listeners run after the write attempt. An unchanged
    // value is saved and announced too.
    Save();
    SendNotification(notification, value);
}

// The unreadable text stays under "save" until the player changes something, and a copy is
// kept aside, so that nothing of it is lost to an automatic write.
void PlayerProxy::KeepCorruptCopy(const std::string& text, const std::string& problem,
                                  bool partly) {
    engine::Log::Warning(
        "save: the stored player record {} ({}); {}, the text is kept under \"{}\"",
        partly ? "is partly unreadable" : "cannot be read", problem,
        partly ? "the members that could be read are kept" : "starting from a fresh record",
        PrefKeys::SaveCorrupt.name);
    if (GamePrefs::Get(PrefKeys::SaveCorrupt) == text) return;
    GamePrefs::Set(PrefKeys::SaveCorrupt, text);
}

}  // namespace Tezmo
