#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/PointerTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/Player.h"
#include "game/PlayerComponents.h"
#include "game/actors/ActorFixture.h"
#include "game/role/Skill/ISkill.h"
#include "game/sub/FocusWidget.h"
#include "game/sub/Locator.h"
#include "game/sub/OccupyTag.h"
#include "game/system/EffectSystem.h"
#include "game/system/StrengthComponents.h"
#include "third/GamePool.h"
#include "third/ResourcesManager.h"

namespace Tezmo::PlayerTesting {

using ActorTesting::MessageLog;

// Hands the scripted pointer to the frame's input, as the host does at the start of a frame:
// a bare state (one sample a frame) or the samples of a frame folded by the backend's tracker.
class ScriptedPointer : public engine::Component {
public:
    std::optional<engine::PointerState> next;
    std::vector<engine::InputEvent> samples;

protected:
    void Update() override {
        if (!samples.empty()) {
            _tracker.BeginFrame();
            for (const engine::InputEvent& sample : samples)
                _tracker.Apply(sample);
            samples.clear();
            engine::Input::Set(_tracker.Events().pointer, _tracker.Events().pointerEvents);
            return;
        }
        if (!next) return;
        engine::Input::Set(*next);
        next.reset();
    }

private:
    engine::PointerTracker _tracker;
};

// Calls the link input once a frame, as the referee does.
class PlayerDriver : public engine::Component {
public:
    Player* player = nullptr;

protected:
    void Update() override {
        if (player) player->OnUpdate();
    }
};

// The normal attack's reach from the shipped record, without its bullet.
class ReachSkill : public ISkill {
public:
    explicit ReachSkill(int level = 1) {
        Init();
        SetAttr(Player::kNormalAttackId, level);
    }
};

// A filled board with the main camera, the hero on (10, 3) and a Player in its phase, driven
// through the pointer the way a finger drags over the cells.
class PlayerTest : public ActorTesting::ActorTest {
protected:
    static constexpr int kHeroRow = 10;
    static constexpr int kHeroCol = 3;

    void SetUp() override {
        RegisterPlayerComponents();
        RegisterStrengthComponents();
        ActorTest::SetUp();
        auto doc = ResourcesManager::Instance().LoadPrefab("camera/MainCamera");
        ASSERT_NE(doc, nullptr);
        engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
        _camera = engine::Camera::Find("MainCamera");
        ASSERT_NE(_camera, nullptr);
        hero = SpawnHero(kHeroRow, kHeroCol, 100, 20);
        ASSERT_NE(hero, nullptr);
        reach = std::make_shared<ReachSkill>();
        strength->skills = {reach};
        _pointer = engine::GameObject::Create("pointer")->AddComponent<ScriptedPointer>();
        _driver = engine::GameObject::Create("referee")->AddComponent<PlayerDriver>();
        RestartPlayer();
        player->Excute();
    }

    void TearDown() override {
        if (_driver) _driver->player = nullptr;
        player.reset();
        engine::Input::Reset();
        ActorTest::TearDown();
    }

    // A new Player for the hero, waiting for its phase.
    void RestartPlayer() {
        _driver->player = nullptr;
        player = std::make_unique<Player>();
        player->SetLocator(hero->GetComponent<Locator>());
        _driver->player = player.get();
    }

    Lattice* Cell(int row, int col) { return board().GetLattice(row, col); }
    engine::GameObject* CellNode(int row, int col) { return &Cell(row, col)->gameObject(); }

    engine::Vector2 ScreenOf(int row, int col) {
        const engine::Vector3 at =
            _camera->WorldToScreenPoint(Cell(row, col)->transform().position());
        return {at.x, at.y};
    }

    // One frame each: the finger goes down on a cell, slides onto a cell, or lifts.
    void Press(int row, int col) { Pointer({true, true, false, ScreenOf(row, col)}); }
    void DragTo(int row, int col) { Pointer({true, false, false, ScreenOf(row, col)}); }
    void Release() { Pointer({false, false, true, _lastPosition}); }
    // Several samples of the pointer inside one frame, as a fast finger gives them.
    void Samples(const std::vector<engine::InputEvent>& samples) {
        if (!samples.empty()) _lastPosition = samples.back().position;
        _pointer->samples = samples;
        Frame();
    }
    engine::InputEvent Down(int row, int col) {
        return {engine::InputEvent::Type::PointerDown, ScreenOf(row, col)};
    }
    engine::InputEvent Move(int row, int col) {
        return {engine::InputEvent::Type::PointerMove, ScreenOf(row, col)};
    }
    engine::InputEvent Up(int row, int col) {
        return {engine::InputEvent::Type::PointerUp, ScreenOf(row, col)};
    }
    // Presses on the first cell and slides over the others, one frame per cell.
    void Drag(const std::vector<std::pair<int, int>>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i == 0) {
                Press(cells[i].first, cells[i].second);
            } else {
                DragTo(cells[i].first, cells[i].second);
            }
        }
    }

    // A full-screen panel on a views' canvas, over the whole board.
    static engine::GameObject* CoverTheBoard() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* panel = engine::GameObject::Create("panel", canvas);
        engine::RectTransform::Of(*panel).SetSizeDelta(
            {engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight});
        panel->AddComponent<engine::Image>();
        return panel;
    }

    // Replaces the cell's top with a brick of that colour.
    Piece* Paint(int row, int col, ColorType color) {
        Lattice* cell = Cell(row, col);
        if (engine::GameObject* old = cell->Pop()) board().ElementSys()->ReturnObject(old);
        Piece* piece = board().ElementSys()->GetPiece(color);
        if (!piece) return nullptr;
        engine::GameObject& node = piece->gameObject();
        cell->Push(&node);
        node.SetParent(&cell->gameObject(), false);
        node.transform().SetLocalPosition(engine::Vector3::zero());
        node.transform().SetLocalScale(engine::Vector3::one());
        if (auto* locator = node.GetComponent<Locator>()) {
            locator->SetMap(&board());
            locator->SetLocation(cell);
        }
        if (!node.GetComponent<FocusWidget>()) node.AddComponent<FocusWidget>();
        return piece;
    }
    void PaintAll(const std::vector<std::pair<int, int>>& cells, ColorType color) {
        for (const auto& [row, col] : cells)
            Paint(row, col, color);
    }

    bool IsSelected(int row, int col) {
        const auto* tag = Cell(row, col)->GetComponent<OccupyTag>();
        return tag && tag->IsSelected();
    }
    bool HasMark(int row, int col) { return CellNode(row, col)->FindChild("selected") != nullptr; }

    std::vector<engine::GameObject*> Chain(const std::vector<std::pair<int, int>>& cells) {
        std::vector<engine::GameObject*> nodes;
        for (const auto& [row, col] : cells)
            nodes.push_back(CellNode(row, col));
        return nodes;
    }

    // The instances of an effect pool that are out (active) right now.
    static int OutOf(const std::string& containerName) {
        for (const GamePool* pool : EffectSystem::Instance().AllPools()) {
            const engine::GameObject* container = pool ? pool->Container() : nullptr;
            if (!container || container->name() != containerName) continue;
            int out = 0;
            for (const auto& child : container->children())
                out += child->activeSelf() ? 1 : 0;
            return out;
        }
        return -1;
    }
    static int LinkPointsOut() { return OutOf("line_circle"); }
    static int ArrowsOut() { return OutOf("line_triangle"); }

    SuperMan* hero = nullptr;
    std::shared_ptr<ReachSkill> reach;
    std::unique_ptr<Player> player;

private:
    void Pointer(engine::PointerState state) {
        _lastPosition = state.position;
        _pointer->next = state;
        Frame();
    }

    engine::Camera* _camera = nullptr;
    ScriptedPointer* _pointer = nullptr;
    PlayerDriver* _driver = nullptr;
    engine::Vector2 _lastPosition;
};

}  // namespace Tezmo::PlayerTesting
