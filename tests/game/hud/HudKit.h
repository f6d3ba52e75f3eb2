#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/role/ManBody.h"
#include "game/role/Monster.h"
#include "game/role/MonsterAttr.h"
#include "game/sub/Locator.h"
#include "game/system/ElementSystem.h"
#include "game/system/RefereeSystem.h"
#include "kit/GameKit.h"
#include "manager/GameFacade.h"
#include "scene/GameScene.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"
#include "third/ResourcesManager.h"
#include "ui/view/BattleUI.h"

namespace Tezmo::hud_test {

// The whole game booted headless into the battle, with the battle screen open. Tests send
// what the battle systems send and read what the screen shows.
class HudTest : public ::testing::Test {
protected:
    static constexpr const char* kFont = "TaoBaoMaiCaiTi-Regular";
    static constexpr int kEnglish = 1;

    void SetUp() override { Boot("game"); }
    void TearDown() override { _kit.reset(); }

    void Boot(const std::string& scene) {
        _kit.reset();
        kit::KitOptions options;
        options.startScene = scene;
        _kit = std::make_unique<kit::GameKit>(options);
        ASSERT_TRUE(_kit->RunUntilScene(scene, 5.0f));
        if (scene == "game") WaitForHud();
    }
    void WaitForHud() {
        ASSERT_TRUE(_kit->RunUntil([] { return IsShown(UIType::BattleUI); }, 3.0f));
        ASSERT_TRUE(_kit->RunUntil([] { return BoardIsFilled(); }, 5.0f));
        // The first battle opens the tutorial over the screen; it would take the taps.
        if (IsShown(UIType::NewBeeUI)) UI().HideUI(UIType::NewBeeUI);
        Frames(5);
        LanguageManager::Instance().SwitchLanguage(kEnglish, kFont);
    }
    // The battle's referee, or null.
    static RefereeSystem* Referee() {
        auto* scene =
            dynamic_cast<GameScene*>(GameFacade::Instance().TzSceneManager().Scene().get());
        return scene ? scene->Referee() : nullptr;
    }
    // The first wave is on the board and the player may draw (at once when there is no
    // referee to wait for).
    bool WaitForPlayerTurn() {
        return _kit->RunUntil([] { return !Referee() || Referee()->Round() == 1; }, 10.0f);
    }
    static bool BoardIsFilled() {
        CheckerBoard* board = Board();
        Lattice* last = board ? board->GetLattice(10, 6) : nullptr;
        return last && last->Peek();
    }

    void Frames(int count) { _kit->Frames(count); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kit::GameKit::kDelta + 0.5f)); }
    kit::GameKit& Kit() { return *_kit; }

    static TzUIManager& UI() { return GameFacade::Instance().TzUIManager(); }
    static bool IsShown(UIType type) {
        for (const BaseUI* view : UI().GetShowUIs()) {
            if (view->GetUIType() == type) return true;
        }
        return false;
    }
    static BattleUI& Hud() {
        auto* view = dynamic_cast<BattleUI*>(UI().GetUI(UIType::BattleUI));
        if (!view) throw std::runtime_error("no battle screen");
        return *view;
    }
    static engine::GameObject* Node(std::string_view path) {
        return Hud().gameObject().FindPath(path);
    }
    static std::string Label(std::string_view path) {
        engine::GameObject* node = Node(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no label " + std::string(path) + ">";
    }
    static void Send(const char* message, const MessageData& data = EmptyMessageData()) {
        EventManager::Instance().SendMessage(message, data);
    }
    static engine::Vector2 CanvasAt(engine::Vector3 world) {
        return GameFacade::Instance().TzCameraManager().ConvertToCanvasSpace(world);
    }
    static engine::Vector3 Local(const engine::GameObject& node) {
        return node.transform().localPosition();
    }

    static CheckerBoard* Board() {
        return engine::World::Instance().FindObjectOfType<CheckerBoard>();
    }

    // A monster of the shipped template on the board cell, with its own record.
    engine::GameObject* SpawnMonster(int onlyId, int maxHp, int hp, int row, int col,
                                     const std::string& prefab = "monster_1001") {
        engine::GameObject* node = Build(prefab);
        if (!node) return nullptr;
        auto attr = std::make_shared<MonsterAttr>();
        attr->OnlyId = onlyId;
        attr->Id = 1001;
        attr->MaxHp = maxHp;
        attr->Hp = hp;
        attr->Camp = 2;
        node->GetComponent<Monster>()->SetAttr(attr);
        Seat(node, row, col);
        return node;
    }
    static engine::GameObject* Build(const std::string& prefab) {
        auto doc = ResourcesManager::Instance().LoadPrefab("role/" + prefab);
        if (!doc) return nullptr;
        return engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    }
    // Takes the brick off the cell and stands the actor on it, in front of the cell.
    static void Seat(engine::GameObject* actor, int row, int col) {
        CheckerBoard* board = Board();
        Lattice* cell = board ? board->GetLattice(row, col) : nullptr;
        if (!cell) return;
        if (auto* locator = actor->GetComponent<Locator>()) {
            locator->SetMap(board);
            locator->SetLocation(cell);
        }
        // A brick makes way; an actor the battle placed there stays below.
        engine::GameObject* top = cell->Peek();
        if (top && top->GetComponent<Piece>()) board->ElementSys()->ReturnObject(cell->Pop());
        cell->Push(actor);
        engine::Vector3 at = cell->transform().position();
        at.z -= (static_cast<float>(row) + 1.0f) * 0.3f;
        actor->transform().SetPosition(at);
    }
    static engine::Vector3 TopOf(engine::GameObject* actor) {
        return actor->GetComponent<ManBody>()->Top()->transform().position();
    }
    static engine::Vector3 BodyOf(engine::GameObject* actor) {
        return actor->GetComponent<ManBody>()->Body()->transform().position();
    }

    // Presses and releases the pointer at the centre of the node, as a finger would.
    void Tap(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        _kit->driver().TapNode(*node);
    }

    // Where the test's pictures go: TEZMO_SCREEN_SHOTS when set, else artifacts/hud in the
    // build directory.
    static std::filesystem::path ArtifactDir() {
        if (const char* folder = std::getenv("TEZMO_SCREEN_SHOTS")) return folder;
        return std::filesystem::path(TEZMO_TEST_TOOLS_DIR).parent_path().parent_path() /
               "artifacts" / "hud";
    }
    void Shot(const std::string& file) {
        const auto folder = ArtifactDir();
        std::filesystem::create_directories(folder);
        _kit->app().CaptureNextFrame(folder / file);
        Frames(1);
        EXPECT_TRUE(_kit->app().CaptureSucceeded()) << file;
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    }

private:
    std::unique_ptr<kit::GameKit> _kit;
};

}  // namespace Tezmo::hud_test
