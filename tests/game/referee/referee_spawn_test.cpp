#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/Piece.h"
#include "game/referee/RefereeKit.h"
#include "game/role/HeroAttr.h"
#include "game/sub/Locator.h"
#include "game/sub/OccupyTag.h"
#include "game/system/ElementSystem.h"
#include "game/system/ManSystem.h"

namespace Tezmo::referee_test {
namespace {

// The first line holds display headings, the second the column keys, and the records follow with
// tabs between fields. Item picks the stat that Value is added to: the results expected below fit
// 0 for attack, 1 for armor and 2 for health. Attack comes twice, so keeping just the last record
// of a stat would give 25 and not 30.
constexpr const char* kUpgrades =
    "等级\t名称\t属性\t数值\t价格\t图标\n"
    "Id\tNameId\tItem\tValue\tNeedGold\tIcon\n"
    "1\t1401\t0\t5\t60\ticon/upgrade_attack_1\n"
    "2\t1403\t2\t20\t90\ticon/upgrade_health_1\n"
    "3\t1401\t0\t5\t130\ticon/upgrade_attack_1\n"
    "4\t1402\t1\t1\t180\ticon/upgrade_armor_1\n";

// One purchase state and the stats it must lead to; hp is compared with both Hp and MaxHp, so the
// hero has to start at full health.
struct UpgradeCase {
    int upgradeId;
    int hp;
    int atk;
    int armor;
};

// WithParamInterface adds GetParam to a fixture that already derives from testing::Test, where
// TestWithParam would bring in a second Test base.
class RefereeHeroTest : public RefereeTest, public ::testing::WithParamInterface<UpgradeCase> {};

// The shipped hero has Hp 200, Attack 20, Armor 2.
TEST_P(RefereeHeroTest, HeroIsTheRecordPlusTheBoughtUpgradesInTableOrder) {
    const UpgradeCase c = GetParam();
    // The table is replaced before the boot, so the hero is built from these records.
    UseTables({{"UpgradeData", kUpgrades}});
    ASSERT_NO_FATAL_FAILURE(
        BootBattleWith([&](PlayerProxy& proxy) { proxy.UpgradeId(c.upgradeId); }));
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    SuperMan* hero = Referee()->GetSuperMan();
    ASSERT_NE(hero, nullptr);
    const HeroAttr* attr = hero->HeroAttr();
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->OnlyId, 101);
    EXPECT_EQ(attr->Id, 101);
    EXPECT_EQ(attr->RoleType, RoleType::Hero);
    EXPECT_EQ(attr->Camp, 1);
    EXPECT_EQ(attr->Hp, c.hp);
    EXPECT_EQ(attr->MaxHp, c.hp);
    EXPECT_EQ(attr->Atk, c.atk);
    EXPECT_EQ(attr->Armor, c.armor);
    EXPECT_FLOAT_EQ(attr->CritiPer, 0.05f);
    EXPECT_FLOAT_EQ(attr->CritiDamage, 1.5f);
    EXPECT_TRUE(attr->Size.empty());
    // The hero reads his strengths from his growth component.
    EXPECT_NE(hero->GetStrengthSys(), nullptr);
}

// Upgrade 0 leaves the base values. Upgrade 3 adds records 1 to 3: attack 20 + 5 + 5 = 30 and
// health 200 + 20 = 220, with armor still 2. Armor reaches 3 only when record 4 counts too.
INSTANTIATE_TEST_SUITE_P(Upgrades, RefereeHeroTest,
                         ::testing::Values(UpgradeCase{0, 200, 20, 2}, UpgradeCase{3, 220, 30, 2},
                                           // More than the table holds: every record, once.
                                           UpgradeCase{99, 220, 30, 3}));

TEST_F(RefereeTest, HeroSitsOnTheBottomMiddleCellAndNoBrickIsLeftUnderHim) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    RefereeSystem* referee = Referee();
    CheckerBoard* board = referee->GetCheckerBoard();
    SuperMan* hero = referee->GetSuperMan();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(hero, nullptr);
    // Rows run from 0 to 10 and columns from 0 to 6, so (10, 3) is the middle of the bottom row.
    Lattice* cell = board->GetLattice(10, 3);
    ASSERT_NE(cell, nullptr);
    // A count of 1 with the hero on top shows that the brick was removed and not just covered.
    EXPECT_EQ(cell->Count(), 1u);
    EXPECT_EQ(cell->Peek(), &hero->gameObject());
    const auto* locator = hero->GetComponent<Locator>();
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->GetLattice(), cell);
    const engine::Vector3 at = cell->transform().position();
    const engine::Vector3 heroAt = hero->transform().position();
    EXPECT_FLOAT_EQ(heroAt.x, at.x);
    EXPECT_FLOAT_EQ(heroAt.y, at.y);
    // The hero shares the cell's x and y, but his z is shifted by the offset of row 10. The
    // tolerance allows for rounding in the subtraction.
    EXPECT_NEAR(heroAt.z, at.z - CheckerBoard::GetRowZ(10), 1e-4);
    ASSERT_NE(referee->GetPlayer(), nullptr);
}

struct BonusCase {
    float bonus;
    int base;
    int expected;
};

// ApplyBonus is static and works on plain numbers, so this fixture does without RefereeTest and
// its boot.
class RefereeBonusTest : public ::testing::TestWithParam<BonusCase> {};

TEST_P(RefereeBonusTest, BonusIsASinglePrecisionCeiling) {
    const BonusCase c = GetParam();
    EXPECT_EQ(MonsterSystem::ApplyBonus(c.bonus, c.base), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bonuses, RefereeBonusTest,
                         ::testing::Values(BonusCase{0.25f, 10, 13}, BonusCase{0.0f, 10, 10},
                                           // 12 if it were computed in double precision.
                                           BonusCase{0.1f, 10, 11}, BonusCase{0.06f, 8, 9},
                                           BonusCase{0.0f, 0, 0},
                                           // 1.2f x 90 rounds to just above 108.
                                           BonusCase{0.2f, 90, 109},
                                           // Health past int stops at its end.
                                           BonusCase{1.0f, INT_MAX, INT_MAX},
                                           BonusCase{1e30f, 1000, INT_MAX},
                                           BonusCase{1.0f, INT_MIN, INT_MIN}));

// Hp, attack and armor are scaled and rounded up, while the two critical values have their bonus
// added.
TEST_F(RefereeTest, WaveBonusesScaleTheMonstersOfTheWave) {
    WaveRow wave;
    wave.monsterPool = "3001";
    wave.monsterNum = 2;
    wave.hpBonus = 0.25f;
    wave.attackBonus = 0.1f;
    wave.armorBonus = 0.5f;
    wave.critiChangeBonus = 0.1f;
    wave.critiDamageBonus = 0.5f;
    UseTables(
        {{"LevelData", LevelTable({wave})},
         {"MonsterData",
          MonsterTable({"3001\t0\t10\t10\t3\t0.05\t1.5\t7\t11\tmonster_1001\t2\t\t0,1#0,-1"})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    const std::vector<Monster*> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 2u);
    for (const Monster* monster : monsters) {
        const MonsterAttr* attr = monster->MonsterAttr();
        ASSERT_NE(attr, nullptr);
        EXPECT_EQ(attr->Id, 3001);
        EXPECT_EQ(attr->RoleType, RoleType::Monster);
        // 10 x 1.25 = 12.5 is rounded up to 13, and MaxHp gets the same value, so the monster
        // starts unhurt.
        EXPECT_EQ(attr->Hp, 13);
        EXPECT_EQ(attr->MaxHp, 13);
        EXPECT_EQ(attr->Atk, 11);
        EXPECT_EQ(attr->Armor, 5);  // ceil(4.5)
        EXPECT_FLOAT_EQ(attr->CritiPer, 0.05f + 0.1f);
        // 1.5 + 0.5 = 2.0; scaling as for Hp would give 2.25.
        EXPECT_FLOAT_EQ(attr->CritiDamage, 2.0f);
        EXPECT_EQ(attr->Camp, 2);
        EXPECT_EQ(attr->Speed, 2);
        EXPECT_EQ(attr->Exp, 11);
        EXPECT_EQ(attr->Gold, 7);
        EXPECT_FALSE(attr->IsDead);
        EXPECT_TRUE(attr->Size.empty());
        // In the table '#' separates the cells and ',' the two parts of an offset, so "0,1#0,-1"
        // becomes two coordinates.
        EXPECT_EQ(attr->AttackRange, (std::vector<Coordinate>{{0, 1}, {0, -1}}));
    }
}

// The second table field is the type, 0 for 3001 and 2 for 3002. The wave asks for three bosses
// and two monsters and must give 1 + 2 = 3 in all.
TEST_F(RefereeTest, TypeZeroIsAMonsterAndTypeTwoABossAndOneBossComesWhateverBossNum) {
    WaveRow wave;
    wave.monsterPool = "3001";
    wave.monsterNum = 2;
    wave.bossPool = "3002";
    wave.bossNum = 3;
    UseTables({{"LevelData", LevelTable({wave})},
               {"MonsterData",
                MonsterTable({"3001\t0\t10\t10\t0\t0.05\t1.5\t3\t15\tmonster_1001\t1\t\t0,1",
                              "3002\t2\t50\t10\t0\t0.05\t1.5\t3\t15\tboss_2001\t1\t1,0#0,1#1,"
                              "1\t0,1"})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    const std::vector<Monster*> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 3u);
    // The boss is placed first.
    EXPECT_EQ(monsters[0]->MonsterAttr()->RoleType, RoleType::Boss);
    // Size lists just the extra cells. With the anchor, which isn't in the list, this boss covers
    // four.
    EXPECT_EQ(monsters[0]->MonsterAttr()->Size, (std::vector<Coordinate>{{1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(monsters[1]->MonsterAttr()->RoleType, RoleType::Monster);
    EXPECT_EQ(monsters[2]->MonsterAttr()->RoleType, RoleType::Monster);
}

TEST_F(RefereeTest, MonstersStandOnEveryCellOfTheirFootprintAndNeverOverlap) {
    WaveRow wave;
    wave.monsterPool = "1001|1002";
    wave.monsterNum = 6;
    wave.bossPool = "2001";
    wave.bossNum = 1;
    UseTables({{"LevelData", LevelTable({wave})}});
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    RefereeSystem* referee = Referee();
    CheckerBoard* board = referee->GetCheckerBoard();
    // The hero's cell is entered beforehand, so a monster placed on him fails the same check as
    // two monsters that overlap.
    std::set<const Lattice*> taken{board->GetLattice(10, 3)};
    size_t covered = 0;
    for (Monster* monster : Monsters()) {
        const auto* locator = monster->GetComponent<Locator>();
        ASSERT_NE(locator, nullptr);
        ASSERT_TRUE(locator->IsEnable());
        const std::vector<Lattice*> cells = locator->Get_occupy_lattices();
        // One more than Size, for the anchor cell.
        EXPECT_EQ(cells.size(), monster->MonsterAttr()->Size.size() + 1);
        for (const Lattice* cell : cells) {
            EXPECT_EQ(cell->Peek(), &monster->gameObject());
            EXPECT_EQ(cell->Count(), 1u);
            EXPECT_TRUE(taken.insert(cell).second) << "cell taken twice";
            ++covered;
        }
    }
    // The boss covers 4 cells and the six ordinary monsters one each, which also proves that none
    // was skipped for lack of room.
    EXPECT_EQ(covered, 4u + 6u);
}

// The counter starts at 0 and isn't reset between waves: three monsters take 0 to 2, and the next
// three take 3 to 5.
TEST_F(RefereeTest, OnlyIdsCountUpInCreationOrderAcrossWaves) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    std::vector<int> ids;
    for (const Monster* monster : Monsters())
        ids.push_back(monster->MonsterAttr()->OnlyId);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));

    KillAllMonsters();
    EndPlayerTurn();
    ASSERT_TRUE(RunUntil([] { return RefereeSystem::Wave == 2 && Referee()->Round() == 1; }, 5.0f));
    ids.clear();
    for (const Monster* monster : Monsters()) {
        // Monsters killed in the first wave can stay in the list until their deaths have played,
        // so they are filtered out here.
        if (!monster->MonsterAttr()->IsDead) ids.push_back(monster->MonsterAttr()->OnlyId);
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Referee()->GetMonsterSystem()->LoadNum(), 6);
}

// An offset is (columns to the right, rows up), and going up lowers the row number. {1, 0}
// therefore needs a column of at most 5, and {0, 1} a row of at least 1.
TEST_F(RefereeTest, FootprintOneZeroZeroOneIsAnchoredInsideTheBoard) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    RefereeSystem* referee = Referee();
    const std::vector<Coordinate> size{{1, 0}, {0, 1}};
    std::set<int> rows;
    std::set<int> cols;
    // The cells are drawn at random, and the last two checks need row 1 and column 5 to turn up,
    // hence the many draws. Nothing is placed in the loop, so the draws don't use up the board.
    for (int i = 0; i < 400; ++i) {
        const Lattice* cell = referee->get_random_lattice(size);
        ASSERT_NE(cell, nullptr);
        rows.insert(cell->Row());
        cols.insert(cell->Col());
        ASSERT_TRUE(referee->can_place_monster(cell->Row(), cell->Col(), size));
    }
    EXPECT_GE(*rows.begin(), 1);
    EXPECT_LE(*rows.rbegin(), 10);
    EXPECT_GE(*cols.begin(), 0);
    EXPECT_LE(*cols.rbegin(), 5);
    // Both ends of each range are drawn.
    EXPECT_TRUE(rows.contains(1));
    EXPECT_TRUE(cols.contains(5));
}

TEST_F(RefereeTest, OccupyListIsTheAnchorThenEachOffsetOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    RefereeSystem* referee = Referee();
    CheckerBoard* board = referee->GetCheckerBoard();
    // From the corner (0, 6), {1, 0} would be column 7 and {0, 1} row -1, so both are dropped.
    // {-1, 0} gives (0, 5) and {0, -1} gives (1, 6), in the order of the offsets.
    const std::vector<Lattice*> cells =
        referee->get_occupy_lattices(0, 6, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
    EXPECT_EQ(cells, (std::vector<Lattice*>{board->GetLattice(0, 6), board->GetLattice(0, 5),
                                            board->GetLattice(1, 6)}));
}

TEST_F(RefereeTest, ValidCellsAreEmptyOrWalkableAndNotReserved) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    RefereeSystem* referee = Referee();
    CheckerBoard* board = referee->GetCheckerBoard();
    EXPECT_FALSE(referee->judge_lattice_vaild(board->GetLattice(10, 3)));  // the hero
    const Monster* monster = Monsters().front();
    const Lattice* monsterCell = monster->GetComponent<Locator>()->GetLattice();
    EXPECT_FALSE(referee->judge_lattice_vaild(monsterCell));

    // Looks for the first cell with a Piece on top, since where the monsters stand differs with
    // the random placement.
    Lattice* brick = nullptr;
    for (int r = 0; r < board->Row() && !brick; ++r) {
        for (int c = 0; c < board->Col() && !brick; ++c) {
            Lattice* cell = board->GetLattice(r, c);
            if (cell->Peek() && cell->Peek()->GetComponent<Piece>()) brick = cell;
        }
    }
    ASSERT_NE(brick, nullptr);
    EXPECT_TRUE(referee->judge_lattice_vaild(brick));
    // Reserving the cell makes it invalid although its content is unchanged. The mark is cleared
    // again before the brick is removed, so the last check is about an empty cell alone.
    brick->GetComponent<OccupyTag>()->SetOccupy(true);
    EXPECT_FALSE(referee->judge_lattice_vaild(brick));
    brick->GetComponent<OccupyTag>()->SetOccupy(false);
    board->ElementSys()->ReturnObject(brick->Pop());
    EXPECT_TRUE(referee->judge_lattice_vaild(brick));
}

// With one of 77 cells open, a search that gave up after a few random tries would often miss it.
TEST_F(RefereeTest, CrowdedBoardFindsTheLastFreeCellAndAFullOneSkipsTheMonster) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    RefereeSystem* referee = Referee();
    CheckerBoard* board = referee->GetCheckerBoard();
    for (int r = 0; r < board->Row(); ++r) {
        for (int c = 0; c < board->Col(); ++c)
            board->GetLattice(r, c)->GetComponent<OccupyTag>()->SetOccupy(true);
    }
    Lattice* free = board->GetLattice(4, 2);
    free->GetComponent<OccupyTag>()->SetOccupy(false);
    EXPECT_EQ(referee->get_random_lattice({}), free);

    free->GetComponent<OccupyTag>()->SetOccupy(true);
    EXPECT_EQ(referee->get_random_lattice({}), nullptr);
    const size_t before = Monsters().size();
    // LoadNum also counts a monster that found no room, so it can't be used as the number of
    // monsters on the board.
    const int made = referee->GetMonsterSystem()->LoadNum();
    engine::LogCapture logs;
    EXPECT_EQ(referee->LoadMonster(1001), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no room on the board for monster 1001"));
    EXPECT_EQ(Monsters().size(), before);
    EXPECT_EQ(referee->GetMonsterSystem()->LoadNum(), made + 1);
    // The object is given two frames to go away before the container's children are counted.
    Frames(2);
    // The skipped monster's object is gone.
    EXPECT_EQ(referee->GetMonsterSystem()->Container()->childCount(), before);
}

// A damaged wave record, text expected in the warning, and the number of monsters that must still
// be placed.
struct BrokenWave {
    const char* name;
    WaveRow row;
    const char* warning;
    size_t monsters;
};

class RefereeBrokenWaveTest : public RefereeTest,
                              public ::testing::WithParamInterface<BrokenWave> {};

// The battle must reach the player's phase in all three cases, even when no monster could be
// placed.
TEST_P(RefereeBrokenWaveTest, BrokenPartsOfAWaveAreSkippedWithAWarning) {
    const BrokenWave c = GetParam();
    UseTables({{"LevelData", LevelTable({c.row})}});
    engine::LogCapture logs;
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.warning)) << c.name;
    EXPECT_EQ(Monsters().size(), c.monsters) << c.name;
}

// The boss id isn't a number. Just the boss is dropped, and the wave's three ordinary monsters
// still come.
WaveRow broken_boss() {
    WaveRow row;
    row.bossPool = "big";
    row.bossNum = 1;
    return row;
}

// The boss doesn't depend on the monster pool, so one monster is expected.
WaveRow empty_pool() {
    WaveRow row;
    row.monsterPool = "";
    row.bossPool = "2001";
    row.bossNum = 1;
    return row;
}

// The id is a valid number but has no record in the monster table, so nothing is placed.
WaveRow unknown_monster() {
    WaveRow row;
    row.monsterPool = "9999";
    return row;
}

INSTANTIATE_TEST_SUITE_P(
    Waves, RefereeBrokenWaveTest,
    ::testing::Values(BrokenWave{"boss id", broken_boss(), "is no monster id, no boss", 3},
                      BrokenWave{"empty pool", empty_pool(), "has no monster pool", 1},
                      BrokenWave{"unknown monster", unknown_monster(), "no MonsterData record 9999",
                                 0}),
    [](const auto& info) {
        // GoogleTest doesn't accept spaces in the names of parameterised tests, so "boss id"
        // becomes "boss_id".
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST_F(RefereeTest, MissingWaveRecordPlacesNothing) {
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    ASSERT_NO_FATAL_FAILURE(RunUntilPlayerPhase());
    const size_t before = Monsters().size();
    engine::LogCapture logs;
    // The failed load must also leave the current level data at wave 1 rather than clear it.
    Referee()->LoadWaveMonster(500);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "no LevelData for wave 500"));
    EXPECT_EQ(Monsters().size(), before);
    ASSERT_NE(Referee()->CurrentLevelData(), nullptr);
    EXPECT_EQ(Referee()->CurrentLevelData()->Wave, 1);
}

TEST_F(RefereeTest, MissingHeroRecordIsLoggedAndTheBattleDoesNotStart) {
    // The table is well formed but holds only hero 102, while the battle asks for 101.
    UseTables({{"HeroData",
                "英雄编号\t生命\t攻击\t护甲\t暴击率\t暴击伤害\t模板\n"
                "Id\tHp\tAttack\tArmor\tCritiacalStrikeChange\tCritiacalStrikeDamage\t"
                "Prefab\n"
                "102\t200\t20\t2\t0.05\t1.5\thero\n"}});
    engine::LogCapture logs;
    ASSERT_NO_FATAL_FAILURE(BootBattle());
    // The player's phase never comes here, so a fixed number of frames is run instead of waiting
    // for it. Round() stays 0, its value before the first phase.
    Frames(200);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no HeroData record 101"));
    ASSERT_NE(Referee(), nullptr);
    EXPECT_EQ(Referee()->Round(), 0);
    EXPECT_EQ(Referee()->GetSuperMan(), nullptr);
    EXPECT_TRUE(Monsters().empty());
}

}  // namespace
}  // namespace Tezmo::referee_test
