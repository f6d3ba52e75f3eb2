#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/referee/RefereeKit.h"

namespace Tezmo::referee_test {
namespace {

// The end of a phase is announced with the same message whether the player, the monsters or the
// board finished, so one full turn holds three of them. The second message comes once per acting
// monster.
const std::string kEnd = MessageType::LOCAL_END_ACTION;
const std::string kActEnd = MessageType::LOCAL_MONSTER_ACTEND;

// The turn messages without the others, in order.
std::vector<std::string> turn_messages(const MessageLog& log) {
    std::vector<std::string> names = log.Names();
    // erase_if keeps the order of what remains, so comparing the result with a list checks the
    // sequence as well as the counts.
    std::erase_if(names, [](const std::string& n) { return n != kEnd && n != kActEnd; });
    return names;
}

TEST_F(RefereeTest, BattleLoadsThenStartsThePlayersPhase) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NE(Referee(), nullptr);
    // Round() is 0 until loading is done and 1 in the player's phase, yet the referee already
    // listens for messages at this point.
    EXPECT_EQ(Referee()->Round(), 0);
    EXPECT_TRUE(Referee()->IsListening());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    EXPECT_EQ(RefereeSystem::Wave, 1);
    EXPECT_EQ(RefereeSystem::Gold, 0);
    ASSERT_NE(Referee()->GetPlayer(), nullptr);
    EXPECT_TRUE(Referee()->GetPlayer()->IsReady());
    EXPECT_EQ(Monsters().size(), 3u);
}

TEST_F(RefereeTest, PhasesCycleAndTheMonstersEndOnceAfterTheirThirdAction) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    ASSERT_EQ(LivingMonsters(), 3);
    MessageLog log({kEnd, kActEnd, MessageType::LOCAL_ALLHPWIDGET_STATUS});
    EndPlayerTurn();
    // Checked before any frame is run, so the message has to be sent while the turn is being
    // ended.
    EXPECT_EQ(log.Count(MessageType::LOCAL_ALLHPWIDGET_STATUS), 1u);
    // Ending the turn leaves phase 1 at once; otherwise this wait would succeed immediately on the
    // old value.
    ASSERT_TRUE(RunUntil([] { return Referee()->Round() == 1; }, 10.0f));
    // The player's end, three monster actions, the monsters' end, the board's end.
    EXPECT_EQ(turn_messages(log),
              (std::vector<std::string>{kEnd, kActEnd, kActEnd, kActEnd, kEnd, kEnd}));
    // The count must be back at 0 and the phase closed, or the next monsters' phase would start
    // from stale state.
    EXPECT_EQ(Referee()->GetMonsterSystem()->MemberNum(), 0);
    EXPECT_FALSE(Referee()->GetMonsterSystem()->IsPhaseRunning());
    // Only the log's own listener is left.
    EXPECT_EQ(Listeners(MessageType::LOCAL_MONSTER_ACTEND), 1u);
    EXPECT_TRUE(Referee()->GetPlayer()->IsReady());

    // A second turn goes the same way.
    log.Clear();
    // A listener or count left over from the first turn could show up here as an extra or missing
    // message.
    EndPlayerTurn();
    ASSERT_TRUE(RunUntil([] { return Referee()->Round() == 1; }, 10.0f));
    EXPECT_EQ(turn_messages(log),
              (std::vector<std::string>{kEnd, kActEnd, kActEnd, kActEnd, kEnd, kEnd}));
}

// Three cells of the top row are emptied by hand. After the turn a cell may hold a brick, a
// monster or the hero, so the check is just that something is there.
TEST_F(RefereeTest, BoardPhaseRefillsEveryEmptyCell) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    CheckerBoard* board = Referee()->GetCheckerBoard();
    // Some bricks broken by a walk.
    for (int c = 0; c < 3; ++c)
        board->ElementSys()->ReturnObject(board->GetLattice(0, c)->Pop());
    EndPlayerTurn();
    ASSERT_TRUE(RunUntil([] { return Referee()->Round() == 1; }, 10.0f));
    for (int r = 0; r < board->Row(); ++r) {
        for (int c = 0; c < board->Col(); ++c)
            EXPECT_NE(board->GetLattice(r, c)->Peek(), nullptr) << r << "," << c;
    }
}

TEST_F(RefereeTest, DeadMonsterWaitingForItsDeathIsNotCountedAndDoesNotMove) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    Monster* dying = Monsters().front();
    // The damage is far above a monster's health, so a single hit kills.
    dying->Hit(DamageInfo(nullptr, 1000000, false));
    ASSERT_TRUE(dying->MonsterAttr()->IsDead);
    // The handle turns false once the monster is destroyed, which may happen during the turn; a
    // plain pointer would then dangle.
    const engine::Ref<Monster> still(dying);
    const engine::Vector3 at = dying->transform().position();
    engine::LogCapture logs;
    MessageLog log({kEnd, kActEnd});
    EndPlayerTurn();
    EXPECT_TRUE(logs.Contains(">>> totalNum2"));
    ASSERT_TRUE(RunUntil([] { return Referee()->Round() == 1; }, 10.0f));
    // Two of the three monsters act. If the dead one were counted, the phase would wait for an
    // action that never comes.
    EXPECT_EQ(log.Count(kActEnd), 2u);
    EXPECT_EQ(turn_messages(log), (std::vector<std::string>{kEnd, kActEnd, kActEnd, kEnd, kEnd}));
    // Until its death has played out it stays where it fell.
    if (!still) return;
    EXPECT_FLOAT_EQ(still->transform().position().x, at.x);
    EXPECT_FLOAT_EQ(still->transform().position().y, at.y);
}

TEST_F(RefereeTest, DeadMonsterLeavesTheListWhenItsDeathHasPlayed) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    Monster* dying = Monsters().front();
    const engine::Ref<engine::GameObject> node = &dying->gameObject();
    dying->Hit(DamageInfo(nullptr, 1000000, false));
    // The log starts after the hit, so the message has to come from the death that plays out and
    // not from the blow itself.
    MessageLog log({MessageType::LOCAL_MONSTER_DEAD});
    ASSERT_TRUE(RunUntil([&] { return log.Count(MessageType::LOCAL_MONSTER_DEAD) == 1; }, 10.0f));
    // The monster is already off the list when the message arrives, while its object may last
    // until the next frame.
    EXPECT_EQ(Monsters().size(), 2u);
    Frames(1);
    EXPECT_FALSE(node);
}

TEST_F(RefereeTest, ClearedWaveLoadsTheNextAndSkipsTheMonstersPhase) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    KillAllMonsters();
    MessageLog log({kEnd, kActEnd, MessageType::LOCAL_WAVE_UPDATE, MessageType::LOCAL_NOTICE_START,
                    MessageType::LOCAL_CREATE_HPWIDGET});
    EndPlayerTurn();
    // New monsters are placed at once; the wave is announced 0.3 s later.
    EXPECT_EQ(log.Count(MessageType::LOCAL_CREATE_HPWIDGET), 3u);
    // No frame has run since the turn ended, so the new monsters were placed within that call.
    EXPECT_EQ(LivingMonsters(), 3);
    EXPECT_EQ(Referee()->Round(), 2);
    EXPECT_EQ(log.Count(MessageType::LOCAL_WAVE_UPDATE), 0u);
    ASSERT_TRUE(RunUntil([] { return Referee()->Round() == 1; }, 5.0f));
    EXPECT_EQ(RefereeSystem::Wave, 2);
    EXPECT_EQ(log.Ints(MessageType::LOCAL_WAVE_UPDATE), (std::vector<int>{2}));
    EXPECT_EQ(log.Count(MessageType::LOCAL_NOTICE_START), 1u);
    EXPECT_EQ(log.Count(kActEnd), 0u);
    // The notice comes after the wave update, and no end of a phase follows it before the player
    // is back in turn.
    EXPECT_EQ(log.Names().back(), MessageType::LOCAL_NOTICE_START);
    ASSERT_NE(Referee()->CurrentLevelData(), nullptr);
    EXPECT_EQ(Referee()->CurrentLevelData()->Wave, 2);
    EXPECT_EQ(Referee()->ReliveTime(), 0);
}

TEST_F(RefereeTest, TheLastWaveRepeatsForever) {
    WaveRow first;
    WaveRow last;
    last.wave = 2;
    last.monsterNum = 2;
    UseTables({{"LevelData", LevelTable({first, last})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    // The first pass goes from wave 1 to wave 2. The other two find no third record and load wave
    // 2 again, with its two monsters.
    for (int round = 0; round < 3; ++round) {
        KillAllMonsters();
        EndPlayerTurn();
        ASSERT_TRUE(RunUntil([] { return Referee()->Round() == 1; }, 5.0f));
        EXPECT_EQ(RefereeSystem::Wave, 2);
        EXPECT_EQ(LivingMonsters(), 2);
    }
}

// With the bonus the gain is amount x (1 + goldBonus), so 5 with a bonus of 2 gives 15; without it
// the amount counts as it is.
struct GoldCase {
    int goldBonus;
    int amount;
    bool withBonus;
    int expected;
};

class RefereeGoldTest : public RefereeTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(RefereeGoldTest, GoldCountsTheWaveBonusOnlyWhenAsked) {
    const GoldCase c = GetParam();
    WaveRow wave;
    wave.goldBonus = c.goldBonus;
    UseTables({{"LevelData", LevelTable({wave})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    MessageLog log({MessageType::LOCAL_GOLD_UPDATE});
    Send(MessageType::LOCAL_GET_GOLD, {std::any(c.amount), std::any(c.withBonus)});
    EXPECT_EQ(RefereeSystem::Gold, c.expected);
    // Sending the same gold twice shows that the update carries the new total and not the gain: 20
    // and then 40 in the first case.
    Send(MessageType::LOCAL_GET_GOLD, {std::any(c.amount), std::any(c.withBonus)});
    EXPECT_EQ(RefereeSystem::Gold, 2 * c.expected);
    EXPECT_EQ(log.Ints(MessageType::LOCAL_GOLD_UPDATE),
              (std::vector<int>{c.expected, 2 * c.expected}));
}

INSTANTIATE_TEST_SUITE_P(Gold, RefereeGoldTest,
                         ::testing::Values(GoldCase{1, 10, true, 20}, GoldCase{1, 10, false, 10},
                                           GoldCase{0, 7, true, 7}, GoldCase{2, 5, true, 15}));

TEST_F(RefereeTest, GoldStopsAtTheLargestIntInsteadOfWrapping) {
    WaveRow wave;
    wave.goldBonus = 1;
    UseTables({{"LevelData", LevelTable({wave})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    RefereeSystem::Gold = INT_MAX - 5;
    Send(MessageType::LOCAL_GET_GOLD, {std::any(10), std::any(false)});
    EXPECT_EQ(RefereeSystem::Gold, INT_MAX);
    RefereeSystem::Gold = 0;
    // The tables refuse bonuses that overflow; a huge amount still doubles past int.
    Send(MessageType::LOCAL_GET_GOLD, {std::any(INT_MAX - 1), std::any(true)});
    EXPECT_EQ(RefereeSystem::Gold, INT_MAX);
}

TEST_F(RefereeTest, MalformedGoldIsLoggedAndNotCounted) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    engine::LogCapture logs;
    // The first message lacks the flag and the second carries text in place of an int. Each must
    // log one error and leave the total alone.
    Send(MessageType::LOCAL_GET_GOLD, {std::any(10)});
    Send(MessageType::LOCAL_GET_GOLD, {std::any(std::string("10")), std::any(true)});
    EXPECT_EQ(RefereeSystem::Gold, 0);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2u);
}

TEST_F(RefereeTest, KilledMonsterBringsItsGoldWithTheWaveBonus) {
    WaveRow wave;
    wave.goldBonus = 1;
    wave.monsterNum = 1;
    UseTables({{"LevelData", LevelTable({wave})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    ASSERT_EQ(Monsters().size(), 1u);
    // Read before the hit, as the monster is removed after its death. This is the amount without
    // the wave bonus, which is added when the gold is collected: 2 x gold for a bonus of 1.
    const int gold = Monsters().front()->MonsterAttr()->Gold;
    Monsters().front()->Hit(DamageInfo(nullptr, 1000000, false));
    ASSERT_TRUE(RunUntil([] { return RefereeSystem::Gold > 0; }, 10.0f));
    EXPECT_EQ(RefereeSystem::Gold, 2 * gold);
}

}  // namespace
}  // namespace Tezmo::referee_test
