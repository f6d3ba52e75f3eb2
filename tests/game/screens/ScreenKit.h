#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/PlayerProxy.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/GameKit.h"
#include "manager/GameFacade.h"
#include "ui/view/ScreenComponents.h"

namespace Tezmo::screens_test {

// The whole game booted headless in the home scene, driven as a player drives it: by pressing
// what is on screen and reading what the labels show.
class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { _kit.reset(); }

    // Boots (or boots again, keeping the data directory when `restart`) into the home scene.
    void Boot(bool restart = false) {
        kit::KitOptions options;
        options.startScene = "main";
        options.language = _language;
        options.battleSpeed = _battleSpeed;
        if (restart && _kit) options.dataDirectory = KeepData();
        _kit.reset();
        RegisterScreenComponents();
        _kit = std::make_unique<kit::GameKit>(options);
        ASSERT_TRUE(_kit->RunUntilScene("main", 5.0f));
        ASSERT_TRUE(_kit->RunUntil([] { return UI().GetUI(UIType::MainUI) != nullptr; }, 2.0f));
        Frames(30);
    }

    // The language the next Boot starts in; nothing: as a player's game (choice, else system).
    void StartIn(std::optional<int> language) { _language = language; }
    // The battle speed (percent) the next Boot runs at; nothing: the stored choice.
    void RunAt(std::optional<int> percent) { _battleSpeed = percent; }

    // From the home screen into a battle, as the fight button takes the player, with the
    // first battle's tutorial put away.
    void EnterBattle() {
        Tap(UIType::MainUI, "fight");
        ASSERT_TRUE(_kit->RunUntilScene("game", 5.0f));
        ASSERT_TRUE(RunUntil([] { return IsShown(UIType::BattleUI); }, 3.0f));
        Frames(30);
        if (IsShown(UIType::NewBeeUI)) UI().HideUI(UIType::NewBeeUI);
        Frames(10);
    }

    kit::GameKit& Kit() { return *_kit; }
    void Frames(int count) { _kit->Frames(count); }
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        return _kit->RunUntil(condition, seconds);
    }

    static TzUIManager& UI() { return GameFacade::Instance().TzUIManager(); }
    static PlayerProxy& Player() {
        auto proxy = GameFacade::Instance().TzMvcFacade().GetProxy(PlayerProxy::NAME);
        return *std::dynamic_pointer_cast<PlayerProxy>(proxy);
    }
    template <class T>
    static T* View(UIType type) {
        return dynamic_cast<T*>(UI().GetUI(type));
    }
    static bool IsShown(UIType type) {
        for (const BaseUI* view : UI().GetShowUIs()) {
            if (view->GetUIType() == type) return true;
        }
        return false;
    }

    // The node at `path` below the view of `type`, or null.
    static engine::GameObject* Node(UIType type, std::string_view path) {
        BaseUI* view = UI().GetUI(type);
        return view ? view->gameObject().FindPath(path) : nullptr;
    }
    static std::string Label(UIType type, std::string_view path) {
        engine::GameObject* node = Node(type, path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<no label ") + std::string(path) + ">";
    }
    static bool Visible(UIType type, std::string_view path) {
        engine::GameObject* node = Node(type, path);
        return node && node->activeInHierarchy();
    }

    // Presses and releases the pointer at the centre of the node, as a finger would.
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

    // Writes the next frame to `file` (PNG) under TEZMO_SCREEN_SHOTS, when that is set.
    void Shot(const std::string& file) {
        const char* folder = std::getenv("TEZMO_SCREEN_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        _kit->app().CaptureNextFrame(std::filesystem::path(folder) / file);
        Frames(1);
        EXPECT_TRUE(_kit->app().CaptureSucceeded()) << file;
    }

private:
    std::filesystem::path KeepData() {
        _kit->Quit();
        // The running game may live in the copy of an earlier restart: that one goes only
        // once its data is copied.
        auto keep = std::make_unique<kit::TempDir>();
        const auto target = keep->path();
        std::filesystem::copy(_kit->dataDirectory(), target,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        _kit.reset();
        _keep = std::move(keep);
        return target;
    }

    std::unique_ptr<kit::TempDir> _keep;
    std::unique_ptr<kit::GameKit> _kit;
    std::optional<int> _language = 0;
    std::optional<int> _battleSpeed = 100;
};

}  // namespace Tezmo::screens_test
