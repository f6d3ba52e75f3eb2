#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/BaseUI.h"
#include "ui/view/GamePause.h"

namespace Tezmo {

// The settings dialog: sound, music and vibration switches, the privacy-policy link, and in
// its battle form the choice to leave the run or go on. Opened with [battle form, pause].
//
// The switches act at once but are stored only when the dialog is left through one of its
// buttons. A dialog opened with pause stops game time and gives back, when it hides (or is
// released), the time scale it found.
class SettingUI : public BaseUI {
public:
    using UrlOpener = std::function<bool(std::string_view url)>;

    // Where the privacy-policy address is configured: {"privacyUrl": "https://..."}.
    static constexpr const char* PrivacyConfig = "Config/privacy.json";

    UIType GetUIType() const override { return UIType::SettingUI; }
    ShowType GetShowType() const override { return ShowType::Normal; }
    void Init() override;
    void Show(const MessageData& data) override;
    void Hide() override;
    void Release() override;

    void on_audio_status(bool on);
    void on_music_status(bool on);
    void on_shock_status(bool on);
    void on_confinue_ui();
    void on_leave_ui();
    void on_url_ui();

    // The configured privacy address, accepted only as an https address; nothing (logged)
    // when the file is missing, unreadable or holds anything else.
    static std::optional<std::string> ReadPrivacyUrl(const std::filesystem::path& file);
    static std::optional<std::string> ReadPrivacyUrl();
    // What opens the privacy page; the system browser unless replaced (tests).
    void SetUrlOpener(UrlOpener opener) { _openUrl = std::move(opener); }

    engine::Ref<engine::Button> _levelButton;
    engine::Ref<engine::Button> _confinueButton;
    engine::Ref<engine::Button> _closeButon;
    engine::Ref<engine::Button> _urlButon;
    engine::Ref<engine::Toggle> _audioToggle;
    engine::Ref<engine::Toggle> _musicToggle;
    engine::Ref<engine::Toggle> _shockToogle;
    bool _audioMute = false;
    bool _musicMute = false;
    bool _shockMute = false;

private:
    void read_switches();
    void show_form(bool battle);
    void remove_handlers();

    uint64_t _levelListener = 0;
    uint64_t _confinueListener = 0;
    uint64_t _closeListener = 0;
    uint64_t _urlListener = 0;
    uint64_t _audioListener = 0;
    uint64_t _musicListener = 0;
    uint64_t _shockListener = 0;
    GamePause _pause{TimeHold::SettingDialog};
    UrlOpener _openUrl = &engine::OpenUrl;
};

}  // namespace Tezmo
