#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "advertise/AdAccounts.h"
#include "advertise/AdComponents.h"
#include "advertise/AdPositionID.h"
#include "common/MessageType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/TempDirectory.h"
#include "engine/time/Time.h"
#include "engine/ui/UiComponents.h"
#include "manager/GameFacade.h"
#include "manager/TzGroMoreManager.h"
#include "manager/TzSDKManager.h"
#include "manager/TzTapADNManager.h"
#include "sdk/sim/AdRuntime.h"
#include "third/EventManager.h"
#include "third/ResourcesComponents.h"
#include "third/ResourcesManager.h"
#include "ui/view/WaitUI.h"

namespace Tezmo::ads_test {

constexpr float kDelta = 1.0f / 60.0f;
constexpr std::chrono::seconds kIdleWait{5};

// Simulated networks that answer within milliseconds and play short videos to the end.
inline sdk::sim::AdSettings FastSettings() {
    sdk::sim::AdSettings settings;
    for (auto* network : {&settings.taptap, &settings.mediation}) {
        network->initDelayMs = 1;
        for (auto* kind : {&network->rewardVideo, &network->banner}) {
            kind->loadDelayMinMs = 1;
            kind->loadDelayMaxMs = 3;
        }
    }
    settings.presentation.videoSeconds = 0.5;
    settings.presentation.closableAfterSeconds = 0.5;
    settings.presentation.validShowSeconds = 0.1;
    settings.presentation.autoClose = true;
    return settings;
}

// Account values of the tests, one distinct value per placement.
inline AdAccounts TestAccounts() {
    return AdAccounts::Parse(R"({
        "TAPTAP_MEDIA_ID": 7654321, "TAPTAP_MEDIA_NAME": "Tezmo test",
        "TAPTAP_MEDIA_KEY": "MEDIAKEY-SECRET-0123456789", "TAPTAP_CLIENT_ID": "clientid0123456789",
        "TAPTAP_CLIENT_TOKEN": "CLIENTTOKEN-SECRET-0123456789",
        "TAPTAP_REWARD_SKIPLEVEL": 1000001, "TAPTAP_REWARD_ADDGOLD": 1000002,
        "TAPTAP_REWARD_RELIVEHERO": 1000003, "TAPTAP_REWARD_DOUBLEGOLD": 1000004,
        "TAPTAP_BANNER_SETTING": 1000011, "TAPTAP_BANNER_BATTLERESULT": 1000012,
        "TAPTAP_BANNER_SKIPLEVEL": 1000013, "TAPTAP_BANNER_RELIVEHERO": 1000014,
        "GROMORE_APP_ID": "5000001", "GROMORE_APP_NAME": "Tezmo test",
        "GROMORE_REWARD_SKIPLEVEL": "900000001", "GROMORE_REWARD_ADDGOLD": "900000002",
        "GROMORE_REWARD_RELIVEHERO": "900000003", "GROMORE_REWARD_DOUBLEGOLD": "900000004",
        "GROMORE_BANNER_SETTING": "900000011", "GROMORE_BANNER_BATTLERESULT": "900000012",
        "GROMORE_BANNER_SKIPLEVEL": "900000013", "GROMORE_BANNER_RELIVEHERO": "900000014"
    })",
                             "tests");
}

// The log of a test whose SDK workers may still be writing: every read first waits until both
// workers are idle (the capture's records are not guarded against a concurrent writer).
class IdleLog {
public:
    bool Contains(std::string_view text) const {
        Quiet();
        return _capture.Contains(text);
    }
    bool Contains(engine::LogLevel level, std::string_view text) const {
        Quiet();
        return _capture.Contains(level, text);
    }
    std::vector<engine::LogRecord> Records() const {
        Quiet();
        return _capture.Records();
    }

private:
    static void Quiet() {
        auto& runtime = sdk::sim::AdRuntime::Instance();
        EXPECT_TRUE(runtime.TapAd().WaitIdle(kIdleWait));
        EXPECT_TRUE(runtime.Mediation().WaitIdle(kIdleWait));
    }

    engine::LogCapture _capture;
};

// A started ad service on fresh simulated networks, an empty preference store and a canvas.
// Frames advance the ad stage, let the SDK workers finish, then run the engine frame (whose
// first step drains what the workers posted).
class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Open(_dir.Path());
        _engine = std::make_unique<engine::Engine>();
        RegisterResourceComponents();
        RegisterAdComponents();
        engine::RegisterUiComponents();
        engine::GameObject::Create("Canvas")->MarkPersistent();
        sdk::sim::AdRuntime::Install(Settings());
        AdPositionID::Configure(TestAccounts());
        Listen(MessageType::AD_REWARD_ISSUED, _issued);
        Listen(MessageType::HANDLE_REWARD_FINISHED, _rewardReports);
        Listen(MessageType::HANDLE_BANNER_FINISHED, _bannerReports);
    }

    void TearDown() override {
        for (const auto& [name, listener] : _listeners)
            EventManager::Instance().RemoveListener(name, listener);
        sdk::sim::AdRuntime::Shutdown();
        engine::MainThreadQueue::Instance().Drain();
        engine::Time::SetTimeScale(1.0f);
        GameFacade::Instance().TzSDKManager().OnRelease();
        GameFacade::Instance().TzUIManager().OnRelease();
        _engine.reset();
        ResourcesManager::Instance().OnRelease();
        GameFacade::DestroyInstance();
        AdPositionID::Reset();
    }

    virtual sdk::sim::AdSettings Settings() const { return FastSettings(); }
    const std::filesystem::path& DataDir() const { return _dir.Path(); }

    static sdk::sim::AdRuntime& Runtime() { return sdk::sim::AdRuntime::Instance(); }
    static TzSDKManager& Service() { return GameFacade::Instance().TzSDKManager(); }
    static TzUIManager& UI() { return GameFacade::Instance().TzUIManager(); }
    static bool WaitShown() {
        const BaseUI* view = UI().GetUI(UIType::WaitUI);
        return view && view->gameObject().activeSelf() && !view->IsHiding();
    }

    // Starts the service the way GameFacade.Init does, then lets both SDKs come up.
    void StartService() {
        Service().Init();
        Frames(3);
    }

    // Applies new settings to both networks (loads started afterwards play them).
    static void Apply(const sdk::sim::AdSettings& settings) {
        Runtime().TapAd().SetSettings(settings);
        Runtime().Mediation().SetSettings(settings);
    }

    void Frame() {
        Runtime().Stage().Advance(kDelta);
        ASSERT_TRUE(Runtime().TapAd().WaitIdle(kIdleWait));
        ASSERT_TRUE(Runtime().Mediation().WaitIdle(kIdleWait));
        _engine->Frame(kDelta);
        Observe();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Runs frames until `done` holds; false when it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Frames until nothing is on the stage and nothing is queued, plus a few to settle.
    void Settle(int frames = 60) { Frames(frames); }

    // Records the payload's first string (or bool) and whether it came on the frame thread.
    void Listen(const char* name, std::vector<std::string>& into) {
        MessageEvent listener([this, &into](const MessageData& data) {
            _offFrameThread += engine::MainThreadQueue::Instance().IsFrameThread() ? 0 : 1;
            if (data.empty()) return into.push_back("");
            if (const auto* text = std::any_cast<std::string>(&data[0]))
                return into.push_back(*text);
            if (const auto* flag = std::any_cast<bool>(&data[0]))
                return into.push_back(*flag ? "true" : "false");
            into.push_back("?");
        });
        EventManager::Instance().AddListener(name, listener);
        _listeners.emplace_back(name, listener);
    }

    // A new runtime (a restart) numbers its ads from the start again.
    void ForgetStage() {
        _lastVideo = 0;
        _lastBanner = 0;
    }

    // The networks of the videos and banners that came on the stage, in order.
    std::vector<std::string> _videoNetworks;
    std::vector<std::string> _bannerNetworks;
    std::vector<std::string> _issued;
    std::vector<std::string> _rewardReports;
    std::vector<std::string> _bannerReports;
    int _offFrameThread = 0;

private:
    void Observe() {
        const auto snapshot = Runtime().Stage().Snapshot();
        if (snapshot.video && snapshot.video->id != _lastVideo) {
            _lastVideo = snapshot.video->id;
            _videoNetworks.push_back(snapshot.video->network);
        }
        for (const auto& banner : snapshot.banners) {
            if (banner.id <= _lastBanner) continue;
            _lastBanner = banner.id;
            _bannerNetworks.push_back(banner.network);
        }
    }

    engine::testing::TempDirectory _dir;
    std::unique_ptr<engine::Engine> _engine;
    std::vector<std::pair<std::string, MessageEvent>> _listeners;
    uint64_t _lastVideo = 0;
    uint64_t _lastBanner = 0;
};

}  // namespace Tezmo::ads_test
