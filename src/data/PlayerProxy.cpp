#include "data/PlayerProxy.h"

#include "common/MessageType.h"
#include "data/GamePrefs.h"
#include "data/PlayerModuleCodec.h"
#include "engine/platform/Log.h"

namespace Tezmo {

PlayerProxy::PlayerProxy() : engine::mvc::Proxy(NAME), _model(Load().value_or(PlayerModule{})) {}

std::optional<PlayerModule> PlayerProxy::Load() {
    const std::string text = GamePrefs::Get(PrefKeys::Save);
    PlayerModuleCodec::Result result = PlayerModuleCodec::Read(text);
    if (result.Failed()) KeepCorruptCopy(text, result.error);
    return result.record;
}

void PlayerProxy::Save() {
    GamePrefs::Set(PrefKeys::Save, PlayerModuleCodec::Write(_model));
}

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

void PlayerProxy::Change(int PlayerModule::*field, int value, const char* notification) {
    _model.*field = value;
    Save();
    SendNotification(notification, value);
}

// The unreadable text stays under "save" until the player changes something, and a copy is
// kept aside, so that nothing of it is lost to an automatic write.
void PlayerProxy::KeepCorruptCopy(const std::string& text, const std::string& problem) {
    engine::Log::Warning(
        "save: the stored player record cannot be read ({}); starting from a fresh record, "
        "the text is kept under \"{}\"",
        problem, PrefKeys::SaveCorrupt.name);
    if (GamePrefs::Get(PrefKeys::SaveCorrupt) == text) return;
    GamePrefs::Set(PrefKeys::SaveCorrupt, text);
}

}  // namespace Tezmo
