#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScreenKit.h"
#include "common/MessageType.h"
#include "data/GamePrefs.h"
#include "engine/audio/MusicSource.h"
#include "engine/platform/Paths.h"
#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"
#include "third/EventManager.h"
#include "ui/view/SettingUI.h"

namespace Tezmo::screens_test {
namespace {

class SettingDialog : public ScreenTest {
protected:
    // The time scale is global and outlives a test, so one that ends while the dialog holds it at
    // 0 would freeze the next.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        ScreenTest::TearDown();
    }
    void OpenFromHome() {
        Tap(UIType::MainUI, "top/setting");
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(IsShown(UIType::SettingUI));
        Frames(20);
    }
    static SettingUI* Dialog() { return View<SettingUI>(UIType::SettingUI); }
    // Reads the switch as drawn, not the stored preference, so tests can see the two differ while
    // the dialog is open.
    static bool IsOn(std::string_view row) {
        return Node(UIType::SettingUI, std::string("panel/") + std::string(row) + "/toggle")
            ->GetComponent<engine::Toggle>()
            ->isOn();
    }
    void Flip(std::string_view row) {
        Tap(UIType::SettingUI, std::string("panel/") + std::string(row) + "/toggle");
    }
    static TzAudioManager& Audio() { return GameFacade::Instance().TzAudioManager(); }
};

TEST_F(SettingDialog, AFreshInstallShowsEverythingOnAndClosingStoresOnes) {
    Boot();
    OpenFromHome();
    EXPECT_TRUE(IsOn("sound"));
    EXPECT_TRUE(IsOn("music"));
    EXPECT_TRUE(IsOn("vibration"));
    // The switches are on by default without a stored value; the ones are written by the close
    // below.
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::MusicEnabled));
    Tap(UIType::SettingUI, "panel/close");
    EXPECT_FALSE(IsShown(UIType::SettingUI));
    EXPECT_EQ(GamePrefs::Get(PrefKeys::SoundEnabled), 1);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::MusicEnabled), 1);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Shock), 1);
}

TEST_F(SettingDialog, SwitchesActAtOnceAndPersistAcrossARestart) {
    Boot();
    OpenFromHome();
    Flip("music");
    Flip("vibration");
    EXPECT_FALSE(IsOn("music"));
    EXPECT_EQ(Audio().MusicVolume(), 0.0f);
    EXPECT_FALSE(GameFacade::Instance().TzVibrateManager().Shock());
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::MusicEnabled));  // stored only when left
    Tap(UIType::SettingUI, "panel/close");
    EXPECT_EQ(GamePrefs::Get(PrefKeys::MusicEnabled), 0);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::Shock), 0);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::SoundEnabled), 1);

    // The volume is checked again because the stored 0 has to be applied to the audio manager, not
    // just shown on the switch.
    Boot(/*restart=*/true);
    OpenFromHome();
    EXPECT_TRUE(IsOn("sound"));
    EXPECT_FALSE(IsOn("music"));
    EXPECT_FALSE(IsOn("vibration"));
    EXPECT_EQ(Audio().MusicVolume(), 0.0f);
}

TEST_F(SettingDialog, AChangeNotClosedIsLostAtTheNextStart) {
    Boot();
    OpenFromHome();
    Flip("sound");
    EXPECT_EQ(Audio().AudioVolume(), 0.0f);
    // Restarting without closing skips the write, so the preference stays absent and the default
    // of on returns.
    Boot(/*restart=*/true);
    EXPECT_FALSE(GamePrefs::Has(PrefKeys::SoundEnabled));
    OpenFromHome();
    EXPECT_TRUE(IsOn("sound"));
    EXPECT_EQ(Audio().AudioVolume(), 1.0f);
}

// Opening runs only the handlers of switches whose state changes: the music keeps the 0.7
// its scene plays it at, in the home form and in the battle form alike.
TEST_F(SettingDialog, OpeningLeavesTheMusicAtTheVolumeOfItsScene) {
    Boot();
    const engine::MusicSource* music = Audio().MusicSource();
    ASSERT_NE(music, nullptr);
    ASSERT_FLOAT_EQ(music->volume(), 0.7f);
    for (const bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle form" : "home form");
        UI().OpenUI(UIType::SettingUI, {std::any(battle), std::any(battle)});
        Frames(20);
        EXPECT_FLOAT_EQ(music->volume(), 0.7f);
        EXPECT_TRUE(IsOn("music"));
        Tap(UIType::SettingUI, battle ? "panel/continue" : "panel/close");
        Frames(30);
        EXPECT_FLOAT_EQ(music->volume(), 0.7f);
    }
    // A switch stored off still silences the music when the dialog shows it.
    GamePrefs::Set(PrefKeys::MusicEnabled, 0);
    OpenFromHome();
    EXPECT_FALSE(IsOn("music"));
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
}

TEST_F(SettingDialog, ShowingReadsThePreferencesSoNoStaleFlagIsStored) {
    Boot();
    OpenFromHome();
    Tap(UIType::SettingUI, "panel/close");
    Frames(30);
    // A flag left over from anywhere else must not survive the next opening.
    Dialog()->_musicMute = true;
    // Preferences hold 1 for on while the dialog's flags mean mute, so this 0 must give a true
    // _audioMute. Music was stored as 1 by the close above, which must clear the flag set by hand.
    GamePrefs::Set(PrefKeys::SoundEnabled, 0);
    OpenFromHome();
    EXPECT_FALSE(Dialog()->_musicMute);
    EXPECT_TRUE(Dialog()->_audioMute);
    EXPECT_FALSE(IsOn("sound"));
    Tap(UIType::SettingUI, "panel/close");
    EXPECT_EQ(GamePrefs::Get(PrefKeys::MusicEnabled), 1);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::SoundEnabled), 0);
}

TEST_F(SettingDialog, TheBattleFormStopsGameTimeAndLetsGoOnlyOfItsOwnHold) {
    Boot();
    GameSpeed& speed = GameFacade::Instance().GameSpeed();
    for (const bool otherHold : {false, true}) {
        if (otherHold) speed.Hold(TimeHold::ReliveDialog);
        const float found = otherHold ? 0.0f : 1.0f;
        UI().OpenUI(UIType::SettingUI, {std::any(true), std::any(true)});
        Frames(20);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(Visible(UIType::SettingUI, "panel/leave"));
        EXPECT_TRUE(Visible(UIType::SettingUI, "panel/continue"));
        EXPECT_FALSE(Visible(UIType::SettingUI, "panel/close"));
        // Opened again while open: still one hold, and closing lets go of it.
        UI().OpenUI(UIType::SettingUI, {std::any(true), std::any(true)});
        Tap(UIType::SettingUI, "panel/continue");
        EXPECT_EQ(engine::Time::timeScale(), found) << otherHold;
        EXPECT_FALSE(IsShown(UIType::SettingUI));
        Frames(30);
        EXPECT_FALSE(Visible(UIType::SettingUI, ""));
    }
    speed.Release(TimeHold::ReliveDialog);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SettingDialog, LeavingTheSceneGivesGameTimeBack) {
    Boot();
    UI().OpenUI(UIType::SettingUI, {std::any(true), std::any(true)});
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The screens are released with the dialog still open, so no button gives the scale back here.
    UI().OnRelease();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SettingDialog, LeavingARunHidesTheDialogFirstThenEndsTheRunOnce) {
    Boot();
    std::vector<std::string> order;
    // Both handlers are kept in named objects, since the same ones are passed to RemoveListener.
    // They capture the local list by reference and so must be removed before the test returns.
    const MessageEvent hidden([&](const MessageData&) { order.push_back("HideSettingUI"); });
    const MessageEvent over([&](const MessageData&) {
        order.push_back(MessageType::LOCAL_GAME_OVER);
        // Checked inside the handler, because whoever ends the run must already find the dialog
        // gone and time running.
        EXPECT_FALSE(IsShown(UIType::SettingUI));
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    });
    EventManager::Instance().AddListener("HideSettingUI", hidden);
    EventManager::Instance().AddListener(MessageType::LOCAL_GAME_OVER, over);
    UI().OpenUI(UIType::SettingUI, {std::any(true), std::any(true)});
    Frames(20);
    Flip("music");
    Tap(UIType::SettingUI, "panel/leave");
    // Comparing the whole list proves the order and also that each message came once.
    EXPECT_EQ((std::vector<std::string>{"HideSettingUI", MessageType::LOCAL_GAME_OVER}), order);
    EXPECT_EQ(GamePrefs::Get(PrefKeys::MusicEnabled), 0);
    EventManager::Instance().RemoveListener("HideSettingUI", hidden);
    EventManager::Instance().RemoveListener(MessageType::LOCAL_GAME_OVER, over);
}

TEST_F(SettingDialog, ThePrivacyButtonOpensTheConfiguredAddress) {
    Boot();
    OpenFromHome();
    std::vector<std::string> opened;
    // Replaces the real opener, so the test records the address and no browser starts.
    Dialog()->SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    Tap(UIType::SettingUI, "panel/privacy");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], SettingUI::ReadPrivacyUrl().value_or(""));
    EXPECT_TRUE(opened[0].starts_with("https://"));
}

TEST(PrivacyAddress, OnlyAnHttpsAddressIsAccepted) {
    kit::TempDir dir;
    struct Case {
        std::string text;
        bool accepted;
    };
    // One address passes. The others fail on the scheme, a host starting with a hyphen, characters
    // such as spaces and semicolons, a value that is no string, a missing key, or text that is not
    // JSON.
    const std::vector<Case> cases = {
        {R"j({"privacyUrl": "https://tezmo.example.com/privacy"})j", true},
        {R"j({"privacyUrl": "http://tezmo.example.com/privacy"})j", false},
        {R"j({"privacyUrl": "file:///etc/passwd"})j", false},
        {R"j({"privacyUrl": "https://-x.example.com"})j", false},
        {R"j({"privacyUrl": "https://a.example.com/x; rm -rf ~"})j", false},
        {R"j({"privacyUrl": "javascript:alert(1)"})j", false},
        {R"j({"privacyUrl": 7})j", false},
        {R"j({"other": "https://a.example.com"})j", false},
        {"not json", false},
    };
    for (const Case& c : cases) {
        const auto file = dir.path() / "privacy.json";
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before the file is read. Opening it again truncates the previous case.
        std::ofstream(file) << c.text;
        EXPECT_EQ(SettingUI::ReadPrivacyUrl(file).has_value(), c.accepted) << c.text;
    }
    EXPECT_FALSE(SettingUI::ReadPrivacyUrl(dir.path() / "missing.json").has_value());
    // Without an argument the game's own configured address is read, and it has to pass the same
    // check.
    EXPECT_TRUE(SettingUI::ReadPrivacyUrl().has_value());
}

}  // namespace
}  // namespace Tezmo::screens_test
