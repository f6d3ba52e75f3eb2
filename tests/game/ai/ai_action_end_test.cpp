/*
 * Puts a monster's AI into a state, lets simulated time run and counts how many action ends come
 * out. The usual path is SpawnHero, then Spawn, then SwitchState with a MoveState, which walks,
 * attacks or gives up at once. The rule under test is that one action gives one end, whether it
 * falls inside SwitchState or seconds later, so counts are often read again after extra time. The
 * last tests start from an AttackState or HitState, or release the AI in the middle of a walk.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ai/AIFixture.h"
#include "game/role/AI/AttackState.h"
#include "game/role/AI/HitState.h"

namespace Tezmo::AITesting {
namespace {

class ActionEndTest : public AITest {};

// One way through a monster's action, with the hero on (5, 3), and where the monster ends up.
struct ActionCase {
    const char* name;
    std::vector<Coordinate> blocks;
    Coordinate start;
    int speed;
    // Offsets from the hero's cell, not from the monster. An entry {1, 0} with the hero on (5, 3)
    // gives the footholds (6, 3), (4, 3), (5, 4) and (5, 2).
    std::vector<Coordinate> range;
    Coordinate end;
    // The hero starts with 100 and one strike takes 10, so 90 means exactly one attack landed.
    int heroHp;
};

// With speed 2, (9, 3) leads over (8, 3) to (7, 3). With speed 3 from (7, 3) the walk stops on (6,
// 3) after one step and does not strike. Standing on a foothold is not enough to attack: with
// speed 0 or -1 the hero keeps 100, and only the last row, with speed 1, brings him to 90.
const ActionCase kActionCases[] = {
    {"walks its full speed", {}, {9, 3}, 2, {{1, 0}}, {7, 3}, 100},
    {"stops on reaching a foothold", {}, {7, 3}, 3, {{1, 0}}, {6, 3}, 100},
    {"no foothold can be stood on",
     {{6, 3}, {4, 3}, {5, 4}, {5, 2}},
     {8, 3},
     2,
     {{1, 0}},
     {8, 3},
     100},
    {"the first cell of the path is blocked", {{8, 3}}, {9, 3}, 2, {{1, 0}}, {9, 3}, 100},
    {"speed 0 away from a foothold", {}, {8, 3}, 0, {{1, 0}}, {8, 3}, 100},
    {"speed 0 on a foothold", {}, {6, 3}, 0, {{1, 0}}, {6, 3}, 100},
    {"negative speed on a foothold", {}, {6, 3}, -1, {{1, 0}}, {6, 3}, 100},
    {"an empty attack range", {}, {8, 3}, 2, {}, {8, 3}, 100},
    {"attacks from a foothold", {}, {6, 3}, 1, {{1, 0}}, {6, 3}, 90},
};

class ActionEndCaseTest : public AITest, public ::testing::WithParamInterface<size_t> {};

// Four seconds outlast the longest walk and the attack in the table, so a count of exactly one
// catches a lost end as well as a repeated one.
TEST_P(ActionEndCaseTest, EndsTheActionExactlyOnce) {
    const ActionCase& c = kActionCases[GetParam()];
    SCOPED_TRACE(c.name);
    SuperMan* hero = SpawnHero(5, 3, 100, 20, 0);
    for (const Coordinate& cell : c.blocks)
        Block(cell.X, cell.Y);
    Monster* monster = Spawn(c.start.X, c.start.Y, c.speed, c.range);
    // The attacking row starts from MoveState too: a monster already on a foothold goes on to its
    // attack from there.
    AiOf(monster)->SwitchState(std::make_shared<MoveState>(AiOf(monster)));
    Seconds(4.0f);
    EXPECT_EQ(ActEnds(), 1u);
    EXPECT_EQ(Anchor(monster), c.end);
    EXPECT_EQ(hero->Attr()->Hp, c.heroHp);
}

// The parameter is an index into the table, so a new row is run without any change here.
INSTANTIATE_TEST_SUITE_P(AllWays, ActionEndCaseTest,
                         ::testing::Range<size_t>(0, std::size(kActionCases)));

TEST_F(ActionEndTest, WithoutAHeroTheMonsterIdlesAndEndsItsActionAtOnce) {
    Monster* monster = Spawn(8, 3, 2, {{1, 0}});
    // Created after the spawn, so it counts only what the switch sends. Going idle sends this
    // message once, which makes it the sign that the monster went idle.
    ActorTesting::MessageLog bars({MessageType::LOCAL_HPWIDGET_POS});
    AiOf(monster)->SwitchState(std::make_shared<MoveState>(AiOf(monster)));
    EXPECT_EQ(ActEnds(), 1u) << "inside the switch";
    EXPECT_EQ(bars.Count(MessageType::LOCAL_HPWIDGET_POS), 1u);
    Seconds(2.0f);
    EXPECT_EQ(ActEnds(), 1u);
    EXPECT_EQ(Anchor(monster), Coordinate(8, 3));
}

// The two monsters end for different reasons: one has speed 0 on a foothold, the other has no
// foothold to walk to. Both counts are read before any time passes, and the two seconds afterwards
// must not add a late second end.
TEST_F(ActionEndTest, AnActionThatEndsInsideTheSwitchSendsItsEndThere) {
    SpawnHero(5, 3);
    Monster* idle = Spawn(6, 3, 0, {{1, 0}});
    // Nothing in its range: no foothold at all.
    Monster* stuck = Spawn(9, 3, 2, {});
    AiOf(idle)->SwitchState(std::make_shared<MoveState>(AiOf(idle)));
    EXPECT_EQ(ActEnds(), 1u);
    AiOf(stuck)->SwitchState(std::make_shared<MoveState>(AiOf(stuck)));
    EXPECT_EQ(ActEnds(), 2u);
    Seconds(2.0f);
    EXPECT_EQ(ActEnds(), 2u);
}

TEST_F(ActionEndTest, AnAttackEndsTheActionAfterTheTurnAndTheMonstersAttackTime) {
    SuperMan* hero = SpawnHero(5, 3, 100, 20, 0);
    Monster* monster = Spawn(5, 4, 1, {{1, 0}});
    AiOf(monster)->SwitchState(std::make_shared<MoveState>(AiOf(monster)));
    // 0.2 s turn wait and 0.95 s for monster 1001: 1.15 s.
    Seconds(1.1f);
    // The checks stand on both sides of the 1.15 s mark: no end at 1.1 s, one end at 1.2 s.
    EXPECT_EQ(ActEnds(), 0u);
    Seconds(0.1f);
    EXPECT_EQ(ActEnds(), 1u);
    EXPECT_EQ(hero->Attr()->Hp, 90);
    // The hero is in column 3 of the same row and the monster in column 4, so it has to turn left.
    EXPECT_EQ(monster->GetToward(), Diretion::Left);
    EXPECT_EQ(AiOf(monster)->GetFsmState(), FsmState::Idle) << "the clip's end went idle";
    Seconds(2.0f);
    EXPECT_EQ(ActEnds(), 1u);
}

TEST_F(ActionEndTest, AnAttackStateLeftEarlyStillEndsTheAction) {
    SuperMan* hero = SpawnHero(5, 3, 100, 20, 0);
    Monster* monster = Spawn(6, 3, 1, {{1, 0}});
    AI* ai = AiOf(monster);
    auto attack = std::make_shared<AttackState>(ai);
    // The target is set before the switch, because this test enters the attack directly and no
    // MoveState picks one.
    attack->SetTarget({&hero->gameObject()});
    ai->SwitchState(attack);
    // Two frames are far short of the 1.15 s an attack takes, so the state is left while still
    // running. The 1.5 s that follow pass the normal end time and would show a second end.
    Frames(2);
    ai->SwitchState(std::make_shared<IdleState>(ai));
    Seconds(1.5f);
    EXPECT_EQ(ActEnds(), 1u);
}

TEST_F(ActionEndTest, AnAttackTurnsOnlyTowardAnEnemyButStrikesEveryTarget) {
    SuperMan* hero = SpawnHero(5, 3, 100, 20, 0);
    Monster* monster = Spawn(5, 4, 1, {{1, 0}});
    Monster* friendly = Spawn(6, 4, 1, {{1, 0}});
    AI* ai = AiOf(monster);
    auto attack = std::make_shared<AttackState>(ai);
    // The friend comes first in the list and stands one row below, at (6, 4). Facing left
    // therefore shows that list order does not decide the turn, and the hero's loss of 10 shows
    // that the second target is struck as well.
    attack->SetTarget({&friendly->gameObject(), &hero->gameObject()});
    ai->SwitchState(attack);
    Seconds(1.3f);
    EXPECT_EQ(monster->GetToward(), Diretion::Left) << "toward the hero, not the friend below";
    EXPECT_EQ(hero->Attr()->Hp, 90);
    EXPECT_EQ(ActEnds(), 1u);
}

TEST_F(ActionEndTest, AHitStateGoesStraightBackToIdle) {
    Monster* monster = Spawn(6, 3, 1, {{1, 0}});
    AI* ai = AiOf(monster);
    ActorTesting::MessageLog bars({MessageType::LOCAL_HPWIDGET_POS});
    auto hit = std::make_shared<HitState>(ai);
    hit->SetTarget(&monster->gameObject());
    EXPECT_EQ(hit->Target(), &monster->gameObject());
    ai->SwitchState(hit);
    // The message is checked rather than GetFsmState(), since a switch made from inside OnEnter
    // leaves the outer state recorded. Being hit is not an action of the monster, so no action end
    // may follow.
    EXPECT_EQ(bars.Count(MessageType::LOCAL_HPWIDGET_POS), 1u);
    EXPECT_EQ(ActEnds(), 0u);
}

TEST_F(ActionEndTest, ReleasingTheAIMidWalkStopsItAndFreesItsReservation) {
    SpawnHero(5, 3);
    Monster* monster = Spawn(9, 3, 2, {{1, 0}});
    AiOf(monster)->SwitchState(std::make_shared<MoveState>(AiOf(monster)));
    Frames(3);
    // The cell ahead is reserved while the step is under way. Without this check the later
    // EXPECT_FALSE could pass for a walk that had not begun.
    ASSERT_TRUE(Reserved(8, 3));
    AiOf(monster)->OnRelease();
    EXPECT_FALSE(Reserved(8, 3));
    Seconds(2.0f);
    // The first step was not finished, so the monster still belongs to (9, 3). A released AI sends
    // no action end, not even after two more seconds.
    EXPECT_EQ(Anchor(monster), Coordinate(9, 3));
    EXPECT_EQ(ActEnds(), 0u);
}

}  // namespace
}  // namespace Tezmo::AITesting
