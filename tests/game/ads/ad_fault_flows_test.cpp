#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>

#include "ViewPaths.h"
#include "common/MessageType.h"
#include "data/PlayerProxy.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/role/DamageInfo.h"
#include "game/role/SuperMan.h"
#include "game/system/RefereeSystem.h"
#include "kit/GameKit.h"
#include "kit/MessageLog.h"
#include "kit/ViewQueries.h"
#include "manager/GameFacade.h"
#include "manager/TzSDKManager.h"
#include "scene/GameScene.h"
#include "sdk/sim/AdRuntime.h"
#include "third/EventManager.h"
#include "ui/BaseUI.h"
#include "ui/view/WaitUI.h"

// Every fault the simulated networks can inject, played through the four rewarded flows of the
// running game: the revival, the skip, the doubled gold and the upgrade screen's gold. A paid
// reward is granted exactly once, a failed one grants nothing and leaves its dialog usable, and
// a dialog that stops game time gives it back when it closes.
namespace Tezmo::ads_test {
namespace {

using nlohmann::json;

// Short enough for the whole table to run quickly, in the order the faults need: a video
// closes before a callback held back past the close arrives, and one held back longer arrives
// after the wait view has given up.
constexpr float kWaitViewSeconds = 0.4f;
constexpr double kVideoSeconds = 0.3;
constexpr double kPastTheCloseSeconds = 0.2;
constexpr double kPastTheWaitViewSeconds = 0.6;
// Played after every outcome, so that a repeated callback or a reward held back behind the
// one the case waited for would still land.
constexpr double kLateCallbacksSeconds = 0.5;
constexpr int kGold = 120;
constexpr int kAddGold = 150;
constexpr int kBestWave = 5;
constexpr int kSkipTarget = 4;

enum class Network { Mediation, TapTap };
enum class Flow { Revival, Skip, DoubleGold, AddGold };

// The callbacks a fault can hold back or repeat, as each network names them.
std::string RewardCallback(Network network) {
    return network == Network::TapTap ? "OnRewardVerify" : "OnRewardArrived";
}
std::string ShowingCallback(Network network) {
    // The one after which the adapter shows the loaded video.
    return network == Network::TapTap ? "OnRewardVideoAdLoad" : "OnRewardVideoCached";
}

struct Fault {
    const char* name;
    // Writes the fault into a network's "rewardVideo" settings.
    std::function<void(json& rewardVideo, Network network)> inject;
    // Whether the player still earns the reward.
    bool pays;
    // The network that plays the case, when the fault only matters on one of them.
    std::optional<Network> only = std::nullopt;
};

void HoldBack(json& video, const std::string& callback, double seconds) {
    video["delayCallback"] = callback;
    video["delaySeconds"] = seconds;
}

const Fault kFaults[] = {
    {"None", [](json&, Network) {}, true},
    {"NoFill", [](json& video, Network) { video["noFill"] = true; }, false},
    {"LoadError", [](json& video, Network) { video["loadError"] = true; }, false},
    {"RenderError", [](json& video, Network) { video["renderError"] = true; }, false},
    {"ClosedBeforeReward", [](json& video, Network) { video["closeBeforeReward"] = true; }, false},
    {"UnverifiedReward", [](json& video, Network) { video["unverifiedReward"] = true; }, false},
    {"RewardDeliveredTwice",
     [](json& video, Network network) { video["deliverTwice"] = RewardCallback(network); }, true},
    {"ShowingCallbackDeliveredTwice",
     [](json& video, Network network) { video["deliverTwice"] = ShowingCallback(network); }, true},
    // The mediation adapter disposes a closed video; a verification still on its way must
    // not be dropped with it.
    {"RewardDelayedPastTheClose",
     [](json& video, Network network) {
         HoldBack(video, RewardCallback(network), kPastTheCloseSeconds);
     },
     true, Network::Mediation},
    {"RewardDelayedPastTheWaitView",
     [](json& video, Network network) {
         HoldBack(video, RewardCallback(network), kPastTheWaitViewSeconds);
     },
     true},
    {"VideoDelayedPastTheWaitView",
     [](json& video, Network network) {
         HoldBack(video, ShowingCallback(network), kPastTheWaitViewSeconds);
     },
     true},
};

json FastBehaviour() {
    return {{"loadDelayMs", {2, 5}}};
}

// The settings file a player would pass with --ads-config: quick networks, short videos that
// close themselves, and `fault` on the rewarded videos of both networks (the counter decides
// which one plays).
json SettingsFile(const Fault* fault) {
    json file = {{"presentation",
                  {{"videoSeconds", kVideoSeconds},
                   {"closableAfterSeconds", kVideoSeconds},
                   {"validShowSeconds", 0.1},
                   {"autoClose", true}}}};
    for (const auto& [key, network] :
         {std::pair{"taptap", Network::TapTap}, std::pair{"mediation", Network::Mediation}}) {
        json video = FastBehaviour();
        if (fault) fault->inject(video, network);
        file[key] = {{"initDelayMs", 1}, {"rewardVideo", video}, {"banner", FastBehaviour()}};
    }
    return file;
}

using kit::MessageLog;

using Case = std::tuple<int, Flow>;

// One network per case, picked by the counter: the flows of one fault alternate between the
// two, so every fault and every flow meets both networks across the table.
Network NetworkOf(const Case& c) {
    const auto& [fault, flow] = c;
    if (kFaults[fault].only) return *kFaults[fault].only;
    return (fault + static_cast<int>(flow)) % 2 == 0 ? Network::Mediation : Network::TapTap;
}

class AdFaultFlows : public ::testing::TestWithParam<Case>, protected kit::ViewQueries {
protected:
    void TearDown() override {
        _kit.reset();
        _issued.reset();
        _relived.reset();
        _skipped.reset();
        // Later tests meet the shipped networks again.
        sdk::sim::AdRuntime::Shutdown();
        engine::Time::SetTimeScale(1.0f);
    }

    const Fault& TheFault() const { return kFaults[std::get<0>(GetParam())]; }
    Flow TheFlow() const { return std::get<1>(GetParam()); }
    Network TheNetwork() const { return NetworkOf(GetParam()); }

    // --- the running game ------------------------------------------------------------------

    void Boot() {
        const std::filesystem::path file = _dir.path() / "ads.json";
        std::ofstream(file) << SettingsFile(&TheFault()).dump(2);
        sdk::sim::AdRuntime::InstallFromFile(file);
        _kit = std::make_unique<kit::GameKit>(
            kit::KitOptions{.startScene = "main", .dataDirectory = {}});
        ASSERT_TRUE(_kit->RunUntilScene("main", 5.0f));
        auto& networks = sdk::sim::AdRuntime::Instance();
        ASSERT_TRUE(PlayLive(
            [&] { return networks.TapAd().IsInited() && networks.Mediation().IsSdkReady(); },
            10.0));
        // Odd counters play on the mediation network, even ones on TapTap.
        Service().SetRewardVideoCount(TheNetwork() == Network::Mediation ? 1 : 2);
        ShortenTheWaitView();
        _issued = std::make_unique<MessageLog>(MessageType::AD_REWARD_ISSUED);
    }

    // The wait view's time-out is a value of its template; the table shortens it.
    void ShortenTheWaitView() {
        UI().OpenUI(UIType::WaitUI, {true, true});
        auto* wait = dynamic_cast<WaitUI*>(UI().GetUI(UIType::WaitUI));
        ASSERT_NE(wait, nullptr);
        wait->delayTime = kWaitViewSeconds;
        UI().HideUI(UIType::WaitUI);
        // The view leaves the shown list at once but covers the screen, taking the player's
        // taps, until its hide has ended.
        ASSERT_TRUE(PlayLive([wait] { return !wait->gameObject().activeSelf(); }, 5.0));
    }

    // Frames at a live pace (the simulators answer in real time) until `done` holds or
    // `seconds` of real time have passed.
    bool PlayLive(const std::function<bool()>& done, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            _kit->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Plays on, taking the first strength offered at every level-up, until it is the player's
    // turn with game time running.
    bool PlayOnToPlayersTurn() {
        return PlayLive(
            [this] {
                if (IsShown(UIType::GrowupUI)) _kit->driver().Tap(host::ViewPaths::GrowupCards[0]);
                return !IsShown(UIType::GrowupUI) && engine::Time::timeScale() == 1.0f &&
                       Referee()->Round() == 1;
            },
            10.0);
    }
    void PlayLiveFor(double gameSeconds) {
        const int frames = static_cast<int>(gameSeconds / kit::GameKit::kDelta) + 1;
        for (int i = 0; i < frames; ++i) {
            _kit->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static TzSDKManager& Service() { return GameFacade::Instance().TzSDKManager(); }
    static RefereeSystem* Referee() {
        auto* scene =
            dynamic_cast<GameScene*>(GameFacade::Instance().TzSceneManager().Scene().get());
        return scene ? scene->Referee() : nullptr;
    }
    static bool VideoOnStage() {
        return sdk::sim::AdRuntime::Instance().Stage().Snapshot().video.has_value();
    }

    // A finger on the centre of the node, down for one frame and lifted in the next.
    void Tap(UIType type, std::string_view path) {
        engine::GameObject* node = Node(type, path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->activeInHierarchy()) << path << " is not on screen";
        const engine::RectF rect = engine::RectTransform::Of(*node).ScreenRect();
        const engine::Vector2 centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
        auto& backend = _kit->app().backend();
        backend.Inject({engine::InputEvent::Type::PointerDown, centre});
        _kit->Frame();
        backend.Inject({engine::InputEvent::Type::PointerUp, centre});
        // The button answers in this frame; what it asked for comes in later ones.
        _kit->Frame();
    }

    // --- the flows ---------------------------------------------------------------------------

    void EnterBattle() {
        GameFacade::Instance().TzSceneManager().SwitchScene(std::make_shared<GameScene>());
        ASSERT_TRUE(PlayLive([] { return Referee() != nullptr; }, 5.0));
    }
    void UntilPlayersTurn() {
        ASSERT_TRUE(PlayLive([] { return Referee() && Referee()->Round() == 1; }, 10.0));
    }
    // The hero falls in the monsters' turn; the referee offers the revival.
    void HeroFalls() {
        Referee()->GetSuperMan()->Hit(DamageInfo(nullptr, 1000000, false));
        EventManager::Instance().SendMessage(MessageType::LOCAL_END_ACTION);
        ASSERT_TRUE(PlayLive([] { return IsShown(UIType::ReliveUI); }, 10.0));
        _kit->Frames(15);
    }

    // Brings the flow's dialog up the way a player meets it.
    void Enter() {
        switch (TheFlow()) {
            case Flow::Revival:
                ASSERT_NO_FATAL_FAILURE(EnterBattle());
                ASSERT_NO_FATAL_FAILURE(UntilPlayersTurn());
                ASSERT_NO_FATAL_FAILURE(HeroFalls());
                _relived = std::make_unique<MessageLog>(MessageType::LOCAL_RELIVE_HREO);
                return;
            case Flow::Skip:
                Player().HistoryWave(kBestWave);
                ASSERT_NO_FATAL_FAILURE(EnterBattle());
                ASSERT_TRUE(PlayLive([] { return IsShown(UIType::SkipUI); }, 5.0));
                _kit->Frames(15);
                _skipped = std::make_unique<MessageLog>(MessageType::LOCAL_SKIP_LEVEL);
                return;
            case Flow::DoubleGold:
                ASSERT_NO_FATAL_FAILURE(EnterBattle());
                ASSERT_NO_FATAL_FAILURE(UntilPlayersTurn());
                RefereeSystem::Gold = kGold;  // as if the run had collected it
                ASSERT_NO_FATAL_FAILURE(HeroFalls());
                _coinBefore = Player().Coin();
                Tap(UIType::ReliveUI, "panel/close");
                ASSERT_TRUE(PlayLive([] { return IsShown(UIType::BattleResultUI); }, 5.0));
                _kit->Frames(15);
                ASSERT_EQ(Player().Coin(), _coinBefore + kGold) << "the run's gold is banked";
                return;
            case Flow::AddGold:
                _kit->Frames(30);  // the home screen has popped in
                Tap(UIType::MainUI, "upgrade");
                ASSERT_TRUE(PlayLive([] { return IsShown(UIType::UpgradeUI); }, 5.0));
                _kit->Frames(30);
                _coinBefore = Player().Coin();
                return;
        }
    }

    void Press() {
        switch (TheFlow()) {
            case Flow::Revival:
                return Tap(UIType::ReliveUI, "panel/relive");
            case Flow::Skip:
                return Tap(UIType::SkipUI, "panel/skip");
            case Flow::DoubleGold:
                return Tap(UIType::BattleResultUI, "panel/double");
            case Flow::AddGold:
                return Tap(UIType::UpgradeUI, "top/ad");
        }
    }

    // How often the flow's reward has reached the game.
    int Granted() const {
        switch (TheFlow()) {
            case Flow::Revival:
                return _relived ? static_cast<int>(_relived->Count()) : 0;
            case Flow::Skip:
                return _skipped ? static_cast<int>(_skipped->Count()) : 0;
            case Flow::DoubleGold:
                return (Player().Coin() - _coinBefore - kGold) / kGold;
            case Flow::AddGold:
                return (Player().Coin() - _coinBefore) / kAddGold;
        }
        return -1;
    }

    UIType Dialog() const {
        switch (TheFlow()) {
            case Flow::Revival:
                return UIType::ReliveUI;
            case Flow::Skip:
                return UIType::SkipUI;
            case Flow::DoubleGold:
                return UIType::BattleResultUI;
            case Flow::AddGold:
                return UIType::UpgradeUI;
        }
        return UIType::WaitUI;
    }
    bool StopsTime() const { return TheFlow() == Flow::Revival || TheFlow() == Flow::Skip; }

    // One press played to its end: the wait view gone, no video on the stage, the reward (if it
    // comes) arrived, and time enough after it for any late or repeated callback to land.
    void PressAndPlayOut(bool expectPaid) {
        const int before = Granted();
        ASSERT_NO_FATAL_FAILURE(Press());
        EXPECT_TRUE(IsShown(UIType::WaitUI)) << "the wait view covers the load";
        const bool settled = PlayLive(
            [&] {
                return !IsShown(UIType::WaitUI) && !VideoOnStage() &&
                       (!expectPaid || Granted() > before);
            },
            10.0);
        EXPECT_TRUE(settled) << "granted " << Granted() << ", wait view " << IsShown(UIType::WaitUI)
                             << ", video " << VideoOnStage();
        PlayLiveFor(kLateCallbacksSeconds);
    }

    // The dialog is as it was before the press: open, its button usable, game time stopped
    // when it stops it.
    void ExpectStillUsable() {
        EXPECT_TRUE(IsShown(Dialog()));
        if (StopsTime()) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        }
        switch (TheFlow()) {
            case Flow::Revival:
                EXPECT_TRUE(Visible(UIType::ReliveUI, "panel/relive"));
                EXPECT_TRUE(Visible(UIType::ReliveUI, "panel/close"));
                return;
            case Flow::Skip:
                EXPECT_TRUE(Visible(UIType::SkipUI, "panel/skip"));
                EXPECT_TRUE(Visible(UIType::SkipUI, "panel/close"));
                return;
            case Flow::DoubleGold:
                EXPECT_TRUE(Visible(UIType::BattleResultUI, "panel/double"));
                EXPECT_EQ(Label(UIType::BattleResultUI, "panel/gold/label"), "x120");
                return;
            case Flow::AddGold:
                EXPECT_TRUE(Visible(UIType::UpgradeUI, "top/ad"));
                return;
        }
    }

    // What one reward did to the game, and that the game runs on.
    void ExpectPaidOnce() {
        EXPECT_EQ(Granted(), 1);
        switch (TheFlow()) {
            case Flow::Revival: {
                EXPECT_FALSE(IsShown(UIType::ReliveUI));
                EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
                const IAttr* hero = Referee()->GetSuperMan()->Attr();
                EXPECT_EQ(hero->Hp, hero->MaxHp / 2);
                EXPECT_FALSE(Referee()->IsRunOver());
                EXPECT_TRUE(PlayOnToPlayersTurn()) << "the battle goes on";
                return;
            }
            case Flow::Skip:
                EXPECT_FALSE(IsShown(UIType::SkipUI));
                EXPECT_EQ(RefereeSystem::Wave, kSkipTarget);
                // The skipped waves' experience brings level-ups: only their strength choice
                // may hold the time now.
                if (engine::Time::timeScale() == 0.0f) {
                    EXPECT_TRUE(IsShown(UIType::GrowupUI));
                }
                EXPECT_TRUE(PlayOnToPlayersTurn()) << "the battle starts";
                return;
            case Flow::DoubleGold:
                EXPECT_EQ(Label(UIType::BattleResultUI, "panel/gold/label"), "x240");
                EXPECT_FALSE(Visible(UIType::BattleResultUI, "panel/double"));
                return;
            case Flow::AddGold:
                EXPECT_TRUE(IsShown(UIType::UpgradeUI));
                return;
        }
    }

    // Turns every fault off, as a network that works again.
    static void NetworksRecover() {
        const sdk::sim::AdSettings clean =
            sdk::sim::AdSettings::Parse(SettingsFile(nullptr).dump(), "recovered");
        sdk::sim::AdRuntime::Instance().TapAd().SetSettings(clean);
        sdk::sim::AdRuntime::Instance().Mediation().SetSettings(clean);
    }

    std::unique_ptr<kit::GameKit> _kit;
    std::unique_ptr<MessageLog> _issued;
    std::unique_ptr<MessageLog> _relived;
    std::unique_ptr<MessageLog> _skipped;
    int _coinBefore = 0;

private:
    kit::TempDir _dir;
};

TEST_P(AdFaultFlows, RewardIsGrantedOnceOrNotAtAllAndTheDialogStaysUsable) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(Enter());
    const int counter = Service().GetRewardVideoCount();

    ASSERT_NO_FATAL_FAILURE(PressAndPlayOut(TheFault().pays));
    if (TheFault().pays) {
        EXPECT_EQ(_issued->Count(), 1u);
        EXPECT_EQ(Service().GetRewardVideoCount(), counter + 1);
        ExpectPaidOnce();
        return;
    }
    EXPECT_EQ(Granted(), 0);
    EXPECT_EQ(_issued->Count(), 0u);
    EXPECT_EQ(Service().GetRewardVideoCount(), counter) << "a failed video is retried there";
    ExpectStillUsable();

    // The player tries again once the network works: one reward, nothing from the failure.
    NetworksRecover();
    ASSERT_NO_FATAL_FAILURE(PressAndPlayOut(true));
    EXPECT_EQ(_issued->Count(), 1u);
    EXPECT_EQ(Service().GetRewardVideoCount(), counter + 1);
    ExpectPaidOnce();
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* const flows[] = {"Revival", "Skip", "DoubleGold", "AddGold"};
    const auto& [fault, flow] = info.param;
    return std::string(kFaults[fault].name) + "_" + flows[static_cast<int>(flow)] + "_" +
           (NetworkOf(info.param) == Network::TapTap ? "TapTap" : "Mediation");
}

INSTANTIATE_TEST_SUITE_P(EveryFaultThroughEveryFlow, AdFaultFlows,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kFaults))),
                                            ::testing::Values(Flow::Revival, Flow::Skip,
                                                              Flow::DoubleGold, Flow::AddGold)),
                         CaseName);

}  // namespace
}  // namespace Tezmo::ads_test
