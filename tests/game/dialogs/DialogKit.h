#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/MessageType.h"
#include "data/PlayerProxy.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/role/HeroAttr.h"
#include "game/role/Skill/IStrengthTarget.h"
#include "game/system/GrowupSystem.h"
#include "kit/GameKit.h"
#include "kit/MessageLog.h"
#include "kit/ViewQueries.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "ui/BaseUI.h"

namespace Tezmo::dialogs_test {

// The hero as his growth component and the strengths see him.
class DialogHero : public engine::Component, public IStrengthTarget {
public:
    IAttr* GetHeroAttr() override { return &attr; }
    HeroAttr attr;
};

using kit::MessageLog;

// The whole game booted headless, the dialogs opened as the battle opens them and pressed by
// the names of their nodes, as a player's finger would press them.
class DialogTest : public ::testing::Test, protected kit::ViewQueries {
protected:
    void TearDown() override {
        _kit.reset();
        engine::Time::SetTimeScale(1.0f);
    }

    void Boot(const std::string& scene = "main", const std::filesystem::path& dataDirectory = {}) {
        kit::KitOptions options;
        options.startScene = scene;
        options.dataDirectory = dataDirectory;
        _kit = std::make_unique<kit::GameKit>(options);
        ASSERT_TRUE(_kit->RunUntilScene(scene, 5.0f));
        Frames(20);
    }

    kit::GameKit& Kit() { return *_kit; }
    void Frames(int count) { _kit->Frames(count); }
    // Frames for `seconds` at the kit's fixed delta, whatever the time scale.
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / kit::GameKit::kDelta) + 1); }
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        return _kit->RunUntil(condition, seconds);
    }

    // Presses and releases the pointer at the centre of the node.
    void Tap(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        _kit->driver().TapNode(*node);
    }
    void Tap(UIType type, std::string_view path) {
        engine::GameObject* node = Node(type, path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->activeInHierarchy()) << path << " is not on screen";
        Tap(node);
    }

    // What the networks report after a video: the ad service turns a verified one into
    // "AD_REWARD_ISSUED" [name].
    static void VideoEnds(bool verified, const std::string& placement) {
        EventManager::Instance().SendMessage(MessageType::HANDLE_REWARD_FINISHED,
                                             {std::any(verified), std::any(placement)});
    }
    // The wait view the ad service opens for a video closes by itself after its delay.
    void UntilWaitViewGone() {
        ASSERT_TRUE(RunUntil([] { return !IsShown(UIType::WaitUI); }, 20.0f));
        Frames(15);
    }
    static void RewardIssued(const std::string& placement) {
        EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED, {std::any(placement)});
    }

    // A hero object with his growth component, as the battle's hero carries it.
    static GrowupSystem* MakeHero(int heroId = 101) {
        engine::GameObject* hero = engine::GameObject::Create("dialog-test-hero");
        hero->AddComponent<DialogHero>()->attr.Id = heroId;
        return hero->AddComponent<GrowupSystem>();
    }

    // Writes the next frame to `file` in the screenshot folder: TEZMO_SCREEN_SHOTS when set,
    // else "dialog-shots" in the build directory.
    void Shot(const std::string& file) {
        const char* folder = std::getenv("TEZMO_SCREEN_SHOTS");
        const std::filesystem::path dir =
            folder ? std::filesystem::path(folder)
                   : std::filesystem::path(TEZMO_BINARY).parent_path() / "dialog-shots";
        std::filesystem::create_directories(dir);
        _kit->app().CaptureNextFrame(dir / file);
        Frames(1);
        EXPECT_TRUE(_kit->app().CaptureSucceeded()) << file;
    }

private:
    std::unique_ptr<kit::GameKit> _kit;
};

}  // namespace Tezmo::dialogs_test
