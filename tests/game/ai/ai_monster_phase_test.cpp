/*
 * Runs a whole monsters' phase through MonsterSystem with three monsters that finish at different
 * times: one is stuck at once, one attacks and one walks. Each sends its own action end, and the
 * system answers with a single LOCAL_END_ACTION after the last of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/MonsterDataManager.h"
#include "game/ai/AIFixture.h"
#include "game/system/MonsterSystem.h"
#include "game/table/TempTablesDirectory.h"

namespace Tezmo::AITesting {
namespace {

// The monster system of the battle drives shipped monsters 1001 (speed 2, striking from the
// hero's four sides) through one monsters' phase.
class MonsterPhaseTest : public AITest {
protected:
    // The table is written and the old data manager destroyed before Init(), so that the monsters
    // are built from this table and not from data an earlier test loaded.
    void SetUp() override {
        AITest::SetUp();
        _tables.Write("MonsterData", ActorTesting::ShippedTable("MonsterData"));
        Framework::Scripts::Table::Data::MonsterDataManager::DestroyInstance();
        monsters.Init();
    }

    void TearDown() override {
        monsters.OnRelease();
        // Drops the data read from the temporary table, so the next test does not inherit it.
        Framework::Scripts::Table::Data::MonsterDataManager::DestroyInstance();
        AITest::TearDown();
    }

    Monster* Place(int row, int col) {
        // The result may be null and is passed on, so a test should assert on it before use.
        Monster* monster = monsters.GetMonster(1001, 1);
        if (monster) Seat(&monster->gameObject(), row, col);
        return monster;
    }

    MonsterSystem monsters;

private:
    TezmoTest::TempTablesDirectory _tables;
};

TEST_F(MonsterPhaseTest, ThePhaseEndsOnceAfterEveryMonsterEndedItsActionWhereverItEnded) {
    SuperMan* hero = SpawnHero(5, 3, 100, 20, 0);
    Block(8, 3);
    Monster* striker = Place(5, 4);
    // Its foothold lies straight up behind the block: it ends its action inside the switch.
    Monster* stuck = Place(9, 3);
    Monster* walker = Place(8, 0);
    ASSERT_NE(walker, nullptr);
    ActorTesting::MessageLog ends({MessageType::LOCAL_END_ACTION});
    monsters.Excute();
    EXPECT_EQ(ActEnds(), 1u) << "the stuck one, at once";
    // At 1.0 s the attack, which takes 1.15 s, still runs. Two seconds more cover both the attack
    // and the two-cell walk.
    Seconds(1.0f);
    EXPECT_EQ(ends.Count(MessageType::LOCAL_END_ACTION), 0u) << "the attack is still running";
    Seconds(2.0f);
    EXPECT_EQ(ActEnds(), 3u);
    EXPECT_EQ(ends.Count(MessageType::LOCAL_END_ACTION), 1u);
    EXPECT_EQ(monsters.MemberNum(), 0);
    EXPECT_EQ(Anchor(striker), Coordinate(5, 4));
    EXPECT_EQ(Anchor(stuck), Coordinate(9, 3));
    // Speed 2 takes it from (8, 0) over (7, 0) to (6, 0).
    EXPECT_EQ(Anchor(walker), Coordinate(6, 0)) << "two cells up, rows first";
    EXPECT_LT(hero->Attr()->Hp, 100);
}

}  // namespace
}  // namespace Tezmo::AITesting
