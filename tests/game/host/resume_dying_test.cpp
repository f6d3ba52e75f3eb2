#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "ChainPlanner.h"
#include "GameDriver.h"
#include "ViewPaths.h"
#include "data/RunSnapshotFile.h"
#include "game/Player.h"
#include "game/role/Monster.h"
#include "game/system/MonsterSystem.h"
#include "game/system/RefereeSystem.h"
#include "kit/GameKit.h"

namespace host {
namespace {

constexpr int kMostTurns = 40;

bool CanDraw(const Tezmo::RefereeSystem* referee) {
    const Tezmo::Player* player = referee ? referee->GetPlayer() : nullptr;
    return player && referee->Round() == 1 && player->IsReady() && !player->IsPlaying();
}

bool CoinInFlight(const Tezmo::RefereeSystem& referee) {
    return referee.GoldWithCoinsInFlight() != Tezmo::RefereeSystem::Gold;
}

bool HoldsMonster(const Tezmo::RunSnapshot& snapshot, int onlyId) {
    for (const Tezmo::RunSnapshot::Monster& monster : snapshot.monsters) {
        if (monster.onlyId == onlyId) return true;
    }
    return false;
}

// The battle's monsters that are killed and still playing their death.
std::vector<int> DyingMonsters(const Tezmo::RefereeSystem& referee) {
    std::vector<int> dying;
    for (const Tezmo::Monster* monster : referee.GetMonsterSystem()->GetMonsters()) {
        const Tezmo::MonsterAttr* attr = monster->MonsterAttr();
        if (attr && attr->IsDead) dying.push_back(attr->OnlyId);
    }
    return dying;
}

// A player who draws the best chain as soon as the hero can move, kill after kill.
class ResumeDying : public ::testing::Test {
protected:
    void SetUp() override {
        kit::KitOptions options;
        options.startScene = "game";
        _kit.emplace(options);
        ASSERT_TRUE(Driver().RunUntil([this] { return Driver().IsViewShown("NewBeeUI"); }, 5.0f));
        Driver().Wait(0.5f);
        ASSERT_TRUE(Driver().Tap("NewBeeUI/panel/close"));
    }

    GameDriver& Driver() { return _kit->driver(); }

    // Plays until a turn begins while a monster killed in the last one is still dying and
    // its coin still flying; that turn is left to the game after its first frame. Every
    // turn on the way must be kept by then.
    std::optional<std::vector<int>> PlayUntilATurnBeginsWithACoinFlying() {
        for (int turn = 0; turn < kMostTurns; ++turn) {
            if (!Driver().RunUntil([] { return CanDraw(GameDriver::Referee()); }, 30.0f))
                return std::nullopt;
            Driver().Frame();
            Tezmo::RefereeSystem& referee = *GameDriver::Referee();
            if (Driver().IsViewShown("GrowupUI")) {
                Driver().Tap(ViewPaths::GrowupCards.front());
                Driver().RunUntil([&] { return referee.IsTurnSaved(); }, 5.0f);
            }
            EXPECT_TRUE(referee.IsTurnSaved()) << "turn " << referee.Turn() << " is not kept";
            const std::vector<int> dying = DyingMonsters(referee);
            if (!dying.empty() && CoinInFlight(referee)) return dying;
            const auto chain = ChainPlanner().Best(ReadBoardSnapshot()).cells;
            if (chain.empty() || !Driver().Drag(chain)) return std::nullopt;
        }
        return std::nullopt;
    }

    // The game is closed and started again on its data; the fight button continues the run.
    void ContinueInAFreshGame() {
        _kit->Quit();
        const std::filesystem::path data = _kit->dataDirectory();
        std::filesystem::copy(data, _keep.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        _kit.reset();
        kit::KitOptions options;
        options.startScene = "main";
        options.dataDirectory = _keep.path();
        _kit.emplace(options);
        ASSERT_TRUE(Driver().RunUntil([this] { return Driver().IsViewShown("MainUI"); }, 5.0f));
        Driver().Wait(0.5f);
        ASSERT_TRUE(Driver().Tap("MainUI/fight"));
        ASSERT_TRUE(Driver().RunUntil(
            [] { return GameDriver::Referee() && GameDriver::Referee()->IsTurnSaved(); }, 20.0f));
    }

    kit::TempDir _keep;
    std::optional<kit::GameKit> _kit;
};

TEST_F(ResumeDying, ATurnAfterAKillIsKeptAtOnceWithoutTheDeadAndWithTheGoldOfItsCoin) {
    const std::optional<std::vector<int>> dying = PlayUntilATurnBeginsWithACoinFlying();
    ASSERT_TRUE(dying.has_value()) << "no turn began with a killed monster's coin flying";
    Tezmo::RefereeSystem& referee = *GameDriver::Referee();
    const int turn = referee.Turn();
    const std::optional<Tezmo::RunSnapshot> snapshot = Tezmo::RunSnapshotFile::Read();
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_GT(snapshot->gold, Tezmo::RefereeSystem::Gold);
    for (const int onlyId : *dying)
        EXPECT_FALSE(HoldsMonster(*snapshot, onlyId)) << "dead monster " << onlyId << " is kept";

    // Once the coins have landed, the running game shows the gold the snapshot holds, and
    // counts none of it twice.
    ASSERT_TRUE(Driver().RunUntil(
        [&] { return !referee.AnyMonsterDying() && !CoinInFlight(referee); }, 10.0f));
    EXPECT_EQ(Tezmo::RefereeSystem::Gold, snapshot->gold);
    EXPECT_EQ(referee.Turn(), turn);

    ASSERT_NO_FATAL_FAILURE(ContinueInAFreshGame());
    EXPECT_EQ(Tezmo::RefereeSystem::Gold, snapshot->gold);
    EXPECT_EQ(Tezmo::RefereeSystem::Wave, snapshot->wave);
    const std::vector<Tezmo::Monster*> monsters =
        GameDriver::Referee()->GetMonsterSystem()->GetMonsters();
    EXPECT_EQ(monsters.size(), snapshot->monsters.size());
}

}  // namespace
}  // namespace host
