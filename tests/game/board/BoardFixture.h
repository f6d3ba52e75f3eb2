#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CoroutineRunner.h"
#include "config/LevelDataManager.h"
#include "engine/audio/AudioComponents.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/TempDirectory.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"
#include "game/BoardComponents.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/sub/FocusComponents.h"
#include "game/sub/Locator.h"
#include "game/system/EffectSystem.h"
#include "game/system/ElementSystem.h"
#include "game/system/SceneSystem.h"
#include "game/table/TempTablesDirectory.h"
#include "manager/GameFacade.h"
#include "manager/PresentationComponents.h"
#include "third/EventManager.h"
#include "third/ResourcesComponents.h"
#include "third/ResourcesManager.h"

namespace Tezmo::BoardTesting {

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kRows = 11;
constexpr int kCols = 7;
constexpr int kCells = kRows * kCols;
constexpr float kEps = 1e-4f;

// Ticks the facade's timer tasks once a frame, as the game loop does.
class TimerTicker : public engine::Component {
protected:
    void Update() override { GameFacade::Instance().TimeManager().Tick(); }
};

// A LevelData table whose waves enable the given ColorShow texts (wave i + 1 gets entry i).
inline std::string LevelTable(const std::vector<std::string>& colorShows) {
    // Two header rows come before the data, one of captions and one of field names, both with the
    // same 13 columns.
    std::string text =
        "波次\t颜色\t怪物池\t怪物数量\t首领\t首领数量\t生命加成\t攻击加成\t护甲加成\t暴击率加成\t"
        "暴击伤害加成\t金币加成\t经验加成\n"
        "Wave\tColorShow\tMonsterPool\tMonsterNum\tBossPool\tBossNum\tHpBounus\tAttackBonus\t"
        "ArmorBonus\tCritiacalStrikeChangeBonus\tCritiacalStrikeDamageBonus\tGoldBonus\t"
        "XpBonus\n";
    for (size_t i = 0; i < colorShows.size(); ++i) {
        // Each row needs all 13 fields. The empty one between 3 and the first 0 is BossPool;
        // losing its tab would shift the later values one column to the left.
        text +=
            std::to_string(i + 1) + "\t" + colorShows[i] + "\t1001\t3\t\t0\t0\t0\t0\t0\t0\t0\t0\n";
    }
    return text;
}

// A clean engine with an offscreen backend, the board's components registered, the timer tasks
// ticking and a LevelData table of the test's own.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Open(_prefsDir.Path());
        _backend = engine::CreateBackend({.headless = true, .width = 540, .height = 960});
        // A failed assertion returns from SetUp here, before the next line dereferences the
        // backend.
        ASSERT_NE(_backend, nullptr);
        engine::Graphics::Attach(&_backend->Device(), &_backend->Text());
        _engine = std::make_unique<engine::Engine>();
        engine::RegisterRenderComponents();
        engine::RegisterAudioComponents();
        RegisterResourceComponents();
        RegisterPresentationComponents();
        RegisterBoardComponents();
        RegisterFocusComponents();
        // A fixed seed makes the colour draws the same in each run.
        engine::Random::Seed(7);
        Timers().OnRelease();
        engine::GameObject::Create("timers")->AddComponent<TimerTicker>();
        // Wave 1 enables red, yellow and blue, wave 2 yellow and green, wave 3 nothing and wave 4
        // purple. Tests pick one of these by level number.
        UseWaves({"1|1|1|0|0", "0|1|0|1|0", "0|0|0|0|0", "0|0|0|0|1"});
    }

    // Order matters. Timers and tweens are dropped while the engine still exists, and Graphics is
    // detached before the backend goes because it was given the backend's device and text. The
    // time scale is global, so a test that paused it would otherwise stall the next one.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        Timers().OnRelease();
        engine::TweenService::Instance().Clear();
        _engine.reset();
        EffectSystem::DestroyInstance();
        engine::Graphics::Detach();
        _backend.reset();
        ResourcesManager::Instance().OnRelease();
        engine::Templates::Instance().ClearCache();
        Framework::Scripts::Table::Data::LevelDataManager::DestroyInstance();
        EventManager::Instance().Clear();
        GameFacade::DestroyInstance();
    }

    void UseWaves(const std::vector<std::string>& colorShows) {
        _tables.Write("LevelData", LevelTable(colorShows));
        // Dropping the instance makes the next access load the new table instead of keeping rows
        // already read. The tests call this before they build a board.
        Framework::Scripts::Table::Data::LevelDataManager::DestroyInstance();
    }

    static TimeManager& Timers() { return GameFacade::Instance().TimeManager(); }
    void Frame() { _engine->Frame(kDelta); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Frames until `seconds` of game time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDelta) + 1); }

    // The battle set as the battle scene builds it, with the fill started in the same frame.
    CheckerBoard* BuildBoard(int level = 1) {
        _scene.Build(level);
        return _scene.GetCheckerBoard();
    }
    engine::RoutineHandle StartFill(CheckerBoard& board) {
        // Cells are not made by this routine: it puts bricks on cells that appear one a frame
        // after the build. Start it in the frame of BuildBoard so that the two keep step.
        return CoroutineRunner::Instance()->StartRoutine(board.LoadPieces());
    }
    // A built and filled board whose bricks have finished their entrance.
    CheckerBoard* FilledBoard(int level = 1) {
        CheckerBoard* board = BuildBoard(level);
        if (!board) return nullptr;
        const engine::RoutineHandle fill = StartFill(*board);
        // 77 frames place the last brick; the extra second covers the 0.3 s settle and the last
        // entrance.
        Frames(kCells);
        Seconds(1.0f);
        EXPECT_FALSE(fill.IsRunning());
        return board;
    }

    // Looks at the top object of each cell, row by row, and skips cells that are missing, empty or
    // topped by something other than a brick. On a filled board front() is therefore the brick of
    // cell (0, 0).
    static std::vector<Piece*> Bricks(const CheckerBoard& board) {
        std::vector<Piece*> bricks;
        for (int r = 0; r < board.Row(); ++r) {
            for (int c = 0; c < board.Col(); ++c) {
                const Lattice* cell = board.GetLattice(r, c);
                engine::GameObject* top = cell ? cell->Peek() : nullptr;
                if (Piece* piece = top ? top->GetComponent<Piece>() : nullptr) {
                    bricks.push_back(piece);
                }
            }
        }
        return bricks;
    }

    SceneSystem _scene;

private:
    engine::testing::TempDirectory _prefsDir;
    TezmoTest::TempTablesDirectory _tables;
    std::unique_ptr<engine::Backend> _backend;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace Tezmo::BoardTesting
