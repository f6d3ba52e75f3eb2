#include "ui/view/SettingUI.h"

#include <any>
#include <nlohmann/json.hpp>

#include "advertise/AdPositionID.h"
#include "common/MessageType.h"
#include "data/GamePrefs.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "third/TzTools.h"

namespace Tezmo {

namespace {

// A switch is off only when its key was stored off; a missing key reads as on.
bool IsMuted(const PrefKeys::IntKey& key) {
    return GamePrefs::Has(key) && GamePrefs::Get(key) <= 0;
}

}  // namespace

void SettingUI::Init() {
    if (_levelButton) _levelListener = _levelButton->onClick.AddListener([this] { on_leave_ui(); });
    if (_confinueButton)
        _confinueListener = _confinueButton->onClick.AddListener([this] { on_confinue_ui(); });
    // Closing shares the handler of the continue button, so it stores the switches too.
    if (_closeButon)
        _closeListener = _closeButon->onClick.AddListener([this] { on_confinue_ui(); });
    if (_urlButon) _urlListener = _urlButon->onClick.AddListener([this] { on_url_ui(); });
    if (_audioToggle)
        _audioListener =
            _audioToggle->onValueChanged.AddListener([this](bool on) { on_audio_status(on); });
    if (_musicToggle)
        _musicListener =
            _musicToggle->onValueChanged.AddListener([this](bool on) { on_music_status(on); });
    if (_shockToogle)
        _shockListener =
            _shockToogle->onValueChanged.AddListener([this](bool on) { on_shock_status(on); });
}

void SettingUI::Show(const MessageData& data) {
    const bool battle = FlagAt(data, 0);
    read_switches();
    show_form(battle);
    GameFacade::Instance().TzSDKManager().PlayBannerAd(AdPositionID::SPACE_BANNER_SETTING);
    BaseUI::Show(data);
    if (FlagAt(data, 1)) _pause.Hold();
}

// Writes no preferences: hiding by a path other than on_confinue_ui leaves switch changes
// unstored, though the managers keep them until the next read_switches.
void SettingUI::Hide() {
    _pause.Release();
    GameFacade::Instance().TzSDKManager().DisposeBannerAd();
    BaseUI::Hide();
}

void SettingUI::Release() {
    _pause.Release();
    remove_handlers();
    BaseUI::Release();
}

void SettingUI::on_audio_status(bool on) {
    _audioMute = !on;
    GameFacade::Instance().TzAudioManager().SetAudioVolume(on ? 1.0f : 0.0f);
}

void SettingUI::on_music_status(bool on) {
    _musicMute = !on;
    GameFacade::Instance().TzAudioManager().SetMusicVolume(on ? 1.0f : 0.0f);
}

void SettingUI::on_shock_status(bool on) {
    _shockMute = !on;
    GameFacade::Instance().TzVibrateManager().SetShock(on);
}

void SettingUI::on_confinue_ui() {
    // The flags are inverted on the way out: _audioMute true is stored as 0, which IsMuted reads
    // as off at the next opening.
    GamePrefs::Set(PrefKeys::SoundEnabled, _audioMute ? 0 : 1);
    GamePrefs::Set(PrefKeys::MusicEnabled, _musicMute ? 0 : 1);
    GamePrefs::Set(PrefKeys::Shock, _shockMute ? 0 : 1);
    GameFacade::Instance().TzUIManager().HideUI(UIType::SettingUI);
}

void SettingUI::on_leave_ui() {
    // This dialog goes first: hidden after the result dialog, it would take that dialog's
    // banner down with its own.
    on_confinue_ui();
    GameFacade::Instance().TzUIManager().OpenUI(UIType::BattleResultUI);
    EventManager::Instance().SendMessage(MessageType::LOCAL_GAME_OVER);
}

void SettingUI::on_url_ui() {
    const auto url = ReadPrivacyUrl();
    // A missing address has already been logged by ReadPrivacyUrl; an empty std::function would
    // throw when called, hence the second test.
    if (!url || !_openUrl) return;
    _openUrl(*url);
}

std::optional<std::string> SettingUI::ReadPrivacyUrl() {
    const auto file = engine::Paths::FindResource(PrivacyConfig);
    if (!file) {
        engine::Log::Error("SettingUI: {} is missing", PrivacyConfig);
        return std::nullopt;
    }
    return ReadPrivacyUrl(*file);
}

std::optional<std::string> SettingUI::ReadPrivacyUrl(const std::filesystem::path& file) {
    const auto text = engine::Paths::ReadFile(file);
    // With exceptions turned off, bad JSON yields a discarded value, and so does the empty text
    // put in for an unreadable file. Neither is an object, so both end in the error below.
    const auto config = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const auto url = config.is_object() ? config.find("privacyUrl") : config.end();
    if (url == config.end() || !url->is_string()) {
        engine::Log::Error("SettingUI: {} has no privacyUrl text", file.string());
        return std::nullopt;
    }
    const std::string address = url->get<std::string>();
    if (!engine::IsOpenableUrl(address)) {
        engine::Log::Error("SettingUI: the privacy address must be an https address, not \"{}\"",
                           address);
        return std::nullopt;
    }
    return address;
}

void SettingUI::read_switches() {
    // Straight from the preferences, so the flags never keep a value of an earlier opening.
    _audioMute = IsMuted(PrefKeys::SoundEnabled);
    _musicMute = IsMuted(PrefKeys::MusicEnabled);
    _shockMute = IsMuted(PrefKeys::Shock);
    // Only a switch whose state changes runs its handler: the managers already follow the
    // stored values, and the music keeps the volume its scene gave it.
    if (_audioToggle) _audioToggle->SetIsOn(!_audioMute);
    if (_musicToggle) _musicToggle->SetIsOn(!_musicMute);
    if (_shockToogle) _shockToogle->SetIsOn(!_shockMute);
}

void SettingUI::show_form(bool battle) {
    TzTools::SetActive(_closeButon.Get(), !battle);
    TzTools::SetActive(_levelButton.Get(), battle);
    TzTools::SetActive(_confinueButton.Get(), battle);
}

// Ids of absent widgets stayed 0 and are skipped by the same null tests as in Init.
void SettingUI::remove_handlers() {
    if (_levelButton) _levelButton->onClick.RemoveListener(_levelListener);
    if (_confinueButton) _confinueButton->onClick.RemoveListener(_confinueListener);
    if (_closeButon) _closeButon->onClick.RemoveListener(_closeListener);
    if (_urlButon) _urlButon->onClick.RemoveListener(_urlListener);
    if (_audioToggle) _audioToggle->onValueChanged.RemoveListener(_audioListener);
    if (_musicToggle) _musicToggle->onValueChanged.RemoveListener(_musicListener);
    if (_shockToogle) _shockToogle->onValueChanged.RemoveListener(_shockListener);
}

}  // namespace Tezmo
