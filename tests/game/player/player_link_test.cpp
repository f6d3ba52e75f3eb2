#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/PlayerFixture.h"
#include "game/sub/ComboWidget.h"
#include "game/system/GrowupSystem.h"
#include "manager/GameFacade.h"
#include "manager/TzVibrateManager.h"

namespace Tezmo::PlayerTesting {
namespace {

using Monsters = std::vector<engine::GameObject*>;
using Damages = std::map<engine::GameObject*, int>;

// Names() can only report types in this list, so the order checks below say nothing about a
// message that is not listed here.
const std::vector<std::string> kLinkMessages = {
    MessageType::LOCAL_LINKTAG_DISPLAY,    MessageType::LOCAL_ACC_DISPLAY,
    MessageType::LOCAL_FOCUS_MAINCOLOR,    MessageType::LOCAL_FOCUS_COORDINATE,
    MessageType::LOCAL_ALLHPWIDGET_STATUS, MessageType::LOCAL_COMBO_UPDATE,
    MessageType::LOCAL_DAMAGE_PREP,        MessageType::LOCAL_SUPERMAN_MOVE,
    MessageType::LOCAL_LINK_TIP,           MessageType::LOCAL_END_ACTION,
};

// The payload's first item must hold exactly a Coordinate: any_cast throws on another type and
// at() on an empty payload, and either one fails the test.
Coordinate CoordinateOf(const MessageData& data) {
    return std::any_cast<Coordinate>(data.at(0));
}

Monsters MonstersOf(const MessageData& data) {
    return std::any_cast<Monsters>(data.at(0));
}

class PlayerLinkTest : public PlayerTest {};

TEST_F(PlayerLinkTest, AFarFirstTouchTipsThenANeighbourStartsTheChainInOrder) {
    Paint(9, 4, ColorType::Red);
    Paint(8, 3, ColorType::Blue);
    const uint64_t pulses = GameFacade::Instance().TzVibrateManager().Haptics().PulseCount();
    MessageLog log(kLinkMessages);

    // The hero stands on (10, 3), so this cell is two rows away and cannot start a chain; the
    // touch gives a tip and leaves no mark.
    Press(8, 3);
    ASSERT_EQ(log.Count(MessageType::LOCAL_LINK_TIP), 1u);
    EXPECT_EQ(std::any_cast<engine::GameObject*>(log.Of(MessageType::LOCAL_LINK_TIP)[0][0]),
              &hero->gameObject());
    EXPECT_TRUE(player->Targets().empty());
    EXPECT_FALSE(IsSelected(8, 3));

    // A second log, so that the tip from the first touch stays out of the order compared below.
    MessageLog chain(kLinkMessages);
    // The finger was never lifted: a chain may start in the middle of a drag, here on a diagonal
    // neighbour of the hero.
    DragTo(9, 4);
    const std::vector<std::string> expected = {
        MessageType::LOCAL_LINKTAG_DISPLAY, MessageType::LOCAL_ALLHPWIDGET_STATUS,
        MessageType::LOCAL_FOCUS_MAINCOLOR, MessageType::LOCAL_FOCUS_COORDINATE,
        MessageType::LOCAL_ACC_DISPLAY,     MessageType::LOCAL_COMBO_UPDATE,
        MessageType::LOCAL_DAMAGE_PREP,     MessageType::LOCAL_SUPERMAN_MOVE,
    };
    // Compares the whole sequence, so an extra, missing or reordered message fails, not only a
    // wrong count.
    EXPECT_EQ(chain.Names(), expected);
    EXPECT_TRUE(std::any_cast<bool>(chain.Of(MessageType::LOCAL_LINKTAG_DISPLAY)[0][0]));
    EXPECT_TRUE(std::any_cast<bool>(chain.Of(MessageType::LOCAL_ALLHPWIDGET_STATUS)[0][0]));
    const MessageData focus = chain.Of(MessageType::LOCAL_FOCUS_MAINCOLOR)[0];
    EXPECT_TRUE(std::any_cast<bool>(focus.at(0)));
    EXPECT_EQ(std::any_cast<Lattice*>(focus.at(1)), Cell(9, 4));
    EXPECT_EQ(CoordinateOf(chain.Of(MessageType::LOCAL_FOCUS_COORDINATE)[0]), Coordinate(9, 4));
    EXPECT_EQ(std::any_cast<int>(chain.Of(MessageType::LOCAL_COMBO_UPDATE)[0][0]), 1);
    EXPECT_EQ(CoordinateOf(chain.Of(MessageType::LOCAL_SUPERMAN_MOVE)[0]), Coordinate(9, 4));

    EXPECT_EQ(player->Targets(), Chain({{9, 4}}));
    EXPECT_TRUE(IsSelected(9, 4));
    EXPECT_TRUE(HasMark(9, 4));
    EXPECT_EQ(CellNode(9, 4)->FindChild("selected")->transform().localPosition().z, -1.0f);
    EXPECT_EQ(Cell(9, 4)->Peek()->GetComponent<FocusWidget>()->Status(), FocusStatus::HighLight);
    EXPECT_TRUE(hero->GetAnimator()->GetBool("hold"));
    EXPECT_EQ(OutOf("charge_01"), 1);
    // The count was taken before the far touch, so that touch and the chained cell together give
    // exactly one pulse.
    EXPECT_EQ(GameFacade::Instance().TzVibrateManager().Haptics().PulseCount(), pulses + 1);
}

TEST_F(PlayerLinkTest, TheHeroTemplateCarriesTheComboWidget) {
    const auto* combo = hero->GetComponent<ComboWidget>();
    ASSERT_NE(combo, nullptr);
    // A lookup by the interface must give the same object as the lookup by class, otherwise the
    // bonus would be read from another component than the one the messages update.
    EXPECT_EQ(hero->GetComponent<IComboFactor>(), combo);
    PaintAll({{9, 3}, {8, 3}}, ColorType::Red);
    Drag({{9, 3}, {8, 3}});
    // Two chained cells at a tenth each.
    EXPECT_FLOAT_EQ(combo->DamageAddPer(), 0.2f);
}

TEST_F(PlayerLinkTest, NoTipOnceTheChainHasStarted) {
    PaintAll({{9, 3}, {8, 3}}, ColorType::Red);
    Drag({{9, 3}, {8, 3}});
    MessageLog log(kLinkMessages);
    // The chain ends on (8, 3): (5, 3) is three rows away and (7, 0) three columns. Both are out
    // of reach like the far touch that gives a tip, but with a chain under way they are simply
    // ignored.
    DragTo(5, 3);
    DragTo(7, 0);
    EXPECT_EQ(log.Count(MessageType::LOCAL_LINK_TIP), 0u);
    EXPECT_EQ(log.Count(MessageType::LOCAL_COMBO_UPDATE), 0u);
    EXPECT_EQ(player->Targets(), Chain({{9, 3}, {8, 3}}));
}

TEST_F(PlayerLinkTest, DraggingBackRemovesTheLastCellAndTheHeroCellEndsAOneCellChain) {
    PaintAll({{9, 4}, {8, 4}}, ColorType::Red);
    Drag({{9, 4}, {8, 4}});
    ASSERT_EQ(player->Targets(), Chain({{9, 4}, {8, 4}}));

    MessageLog back(kLinkMessages);
    // Touching the last cell but one takes the last one off, so (8, 4) loses its mark and its
    // highlight while (9, 4) stays.
    DragTo(9, 4);
    EXPECT_EQ(player->Targets(), Chain({{9, 4}}));
    EXPECT_FALSE(IsSelected(8, 4));
    EXPECT_FALSE(HasMark(8, 4));
    EXPECT_EQ(Cell(8, 4)->Peek()->GetComponent<FocusWidget>()->Status(), FocusStatus::Normal);
    // One removal sends one update, and it carries the new length, 1, not the change.
    ASSERT_EQ(back.Count(MessageType::LOCAL_COMBO_UPDATE), 1u);
    EXPECT_EQ(std::any_cast<int>(back.Of(MessageType::LOCAL_COMBO_UPDATE)[0][0]), 1);
    EXPECT_EQ(CoordinateOf(back.Of(MessageType::LOCAL_FOCUS_COORDINATE)[0]), Coordinate(9, 4));
    EXPECT_EQ(CoordinateOf(back.Of(MessageType::LOCAL_SUPERMAN_MOVE)[0]), Coordinate(9, 4));
    // A later brick of the main colour goes without releasing the colour.
    EXPECT_EQ(back.Count(MessageType::LOCAL_FOCUS_MAINCOLOR), 0u);

    DragTo(8, 4);
    MessageLog hero_touch(kLinkMessages);
    // With two cells chained the hero's cell does nothing. It only undoes a chain of one, as the
    // next touches show.
    DragTo(kHeroRow, kHeroCol);
    EXPECT_EQ(player->Targets(), Chain({{9, 4}, {8, 4}}));
    EXPECT_EQ(hero_touch.Count(MessageType::LOCAL_COMBO_UPDATE), 0u);

    DragTo(9, 4);
    MessageLog cancel(kLinkMessages);
    // Now (9, 4) is the only cell left, so the hero's cell plays the part of the cell before it
    // and empties the chain.
    DragTo(kHeroRow, kHeroCol);
    EXPECT_TRUE(player->Targets().empty());
    EXPECT_FALSE(IsSelected(9, 4));
    EXPECT_FALSE(HasMark(9, 4));
    ASSERT_EQ(cancel.Count(MessageType::LOCAL_ALLHPWIDGET_STATUS), 1u);
    EXPECT_FALSE(std::any_cast<bool>(cancel.Of(MessageType::LOCAL_ALLHPWIDGET_STATUS)[0][0]));
    ASSERT_EQ(cancel.Count(MessageType::LOCAL_FOCUS_MAINCOLOR), 1u);
    // Setting the colour sends true and the cell; releasing it sends one item only, so a receiver
    // must not read a second one.
    EXPECT_EQ(cancel.Of(MessageType::LOCAL_FOCUS_MAINCOLOR)[0].size(), 1u);
    EXPECT_EQ(std::any_cast<int>(cancel.Of(MessageType::LOCAL_COMBO_UPDATE)[0][0]), 0);
    EXPECT_EQ(cancel.Count(MessageType::LOCAL_DAMAGE_PREP), 0u);
    // The move message points back to the hero's own cell, since no chained cell is left to point
    // at.
    EXPECT_EQ(CoordinateOf(cancel.Of(MessageType::LOCAL_SUPERMAN_MOVE)[0]),
              Coordinate(kHeroRow, kHeroCol));
    // The hero's own reach is shown last, and he stays in the hold pose.
    ASSERT_FALSE(cancel.Names().empty());
    EXPECT_EQ(cancel.Names().back(), MessageType::LOCAL_ACC_DISPLAY);
    EXPECT_TRUE(hero->GetAnimator()->GetBool("hold"));
}

// The first brick fixes the main colour, red here. Bricks of another colour are refused, while a
// monster may join whatever the colour is.
TEST_F(PlayerLinkTest, ColourRulesBindTheChainToItsFirstBrick) {
    PaintAll({{9, 4}, {7, 5}}, ColorType::Red);
    PaintAll({{8, 4}, {7, 4}}, ColorType::Blue);
    Monster* monster = SpawnMonster("monster_1001", 1001, 8, 5, 100);
    ASSERT_NE(monster, nullptr);

    // (8, 4) is next to (9, 4) but blue, so the chain stays at one cell.
    Drag({{9, 4}, {8, 4}});
    EXPECT_EQ(player->Targets(), Chain({{9, 4}}));
    EXPECT_FALSE(IsSelected(8, 4));

    DragTo(8, 5);
    EXPECT_EQ(player->Targets(), Chain({{9, 4}, {8, 5}}));
    // A blue brick right after the monster is still refused: passing over a monster does not free
    // the colour.
    DragTo(7, 4);
    EXPECT_EQ(player->Targets(), Chain({{9, 4}, {8, 5}}));
    MessageLog red(kLinkMessages);
    DragTo(7, 5);
    EXPECT_EQ(player->Targets(), Chain({{9, 4}, {8, 5}, {7, 5}}));
    // A further brick of the main colour sends the focus message again, this time with its own
    // cell.
    ASSERT_EQ(red.Count(MessageType::LOCAL_FOCUS_MAINCOLOR), 1u);
    EXPECT_EQ(std::any_cast<Lattice*>(red.Of(MessageType::LOCAL_FOCUS_MAINCOLOR)[0].at(1)),
              Cell(7, 5));
}

TEST_F(PlayerLinkTest, AChainStartedOnAMonsterTakesItsColourFromTheFirstBrick) {
    Monster* monster = SpawnMonster("monster_1001", 1001, 9, 3, 100);
    ASSERT_NE(monster, nullptr);
    Paint(8, 3, ColorType::Blue);
    Paint(8, 4, ColorType::Red);

    MessageLog start(kLinkMessages);
    // A monster has no colour to give, so the chain starts without a main colour message.
    Press(9, 3);
    EXPECT_EQ(start.Count(MessageType::LOCAL_FOCUS_MAINCOLOR), 0u);
    // The blue brick sets the colour, which is why the red one on (8, 4) is refused although it is
    // next to the chain's end.
    DragTo(8, 3);
    DragTo(8, 4);
    EXPECT_EQ(player->Targets(), Chain({{9, 3}, {8, 3}}));

    // Back to the monster: the brick that fixed the colour goes, and with it the colour.
    MessageLog back(kLinkMessages);
    DragTo(9, 3);
    ASSERT_EQ(back.Count(MessageType::LOCAL_FOCUS_MAINCOLOR), 1u);
    EXPECT_FALSE(std::any_cast<bool>(back.Of(MessageType::LOCAL_FOCUS_MAINCOLOR)[0][0]));
    // The same red brick that was refused before is accepted now, which shows that the colour was
    // really released.
    DragTo(8, 4);
    EXPECT_EQ(player->Targets(), Chain({{9, 3}, {8, 4}}));

    // Cancelling a colourless cell while no colour is set also clears the focus.
    DragTo(9, 3);
    MessageLog colourless(kLinkMessages);
    DragTo(kHeroRow, kHeroCol);
    EXPECT_TRUE(player->Targets().empty());
    // One message although no colour was set: the chain held only the monster when it was
    // cancelled.
    EXPECT_EQ(colourless.Count(MessageType::LOCAL_FOCUS_MAINCOLOR), 1u);
}

// Each step of the chain takes two link points, plus three arrows if it is straight or four if it
// is diagonal. Undoing a step must return exactly what it took.
TEST_F(PlayerLinkTest, ArrowsAreThreeOrthogonalAndFourDiagonalAndAllGoBack) {
    PaintAll({{9, 3}, {8, 4}}, ColorType::Green);
    ASSERT_EQ(LinkPointsOut(), 0);
    ASSERT_EQ(ArrowsOut(), 0);

    Press(9, 3);
    // The step from the hero on (10, 3) to (9, 3) is straight: two points and three arrows.
    EXPECT_EQ(LinkPointsOut(), 2);
    EXPECT_EQ(ArrowsOut(), 3);
    DragTo(8, 4);
    // The step to (8, 4) is diagonal and adds two points and four arrows, so 2 + 2 = 4 and 3 + 4 =
    // 7.
    EXPECT_EQ(LinkPointsOut(), 4);
    EXPECT_EQ(ArrowsOut(), 7);

    // The diagonal arrows point from (9, 3) toward (8, 4), on the raw offset, in front.
    const engine::Vector3 a = Cell(9, 3)->transform().position();
    const engine::Vector3 b = Cell(8, 4)->transform().position();
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // s is a factor on the raw offset, not a length along it. With cells one unit apart the offset
    // is 1.414 long and s is 1.414 / 4 - 0.08, about 0.27, so the first arrow stands some 27
    // percent of the way to (8, 4).
    const float s = std::sqrt(dx * dx + dy * dy) / 4.0f - 0.08f;
    bool foundFirst = false;
    for (const GamePool* pool : EffectSystem::Instance().AllPools()) {
        // Arrows are pooled, so they are looked up by the name of the pool's container and then by
        // position; the order of the children is not relied on.
        if (pool->Container()->name() != "line_triangle") continue;
        for (const auto& arrow : pool->Container()->children()) {
            const engine::Vector3 at = arrow->transform().position();
            // Inactive children are skipped, since a pooled arrow that is not in use may still
            // stand at an old position.
            if (!arrow->activeSelf() || std::abs(at.x - (a.x + s * dx)) > 1e-4f) continue;
            if (std::abs(at.y - (a.y + s * dy)) > 1e-4f) continue;
            foundFirst = true;
            EXPECT_FLOAT_EQ(at.z, Player::kLinkZ);
            // atan2 gives -180 to 180 degrees, while the angle read back is expected from 0 to
            // 360, so -45 is compared as 315.
            const float degrees = std::atan2(dy, dx) * 180.0f / 3.14159265f;
            EXPECT_NEAR(arrow->transform().localEulerAngles().z,
                        degrees < 0 ? degrees + 360 : degrees, 1e-2f);
        }
    }
    // The checks inside the loop run only for a matching arrow; without this line the test would
    // pass with no arrow in the right place.
    EXPECT_TRUE(foundFirst);

    // Going back undoes the diagonal step alone: 7 - 4 = 3 arrows and 4 - 2 = 2 points remain.
    DragTo(9, 3);
    EXPECT_EQ(LinkPointsOut(), 2);
    EXPECT_EQ(ArrowsOut(), 3);
    DragTo(kHeroRow, kHeroCol);
    EXPECT_EQ(LinkPointsOut(), 0);
    EXPECT_EQ(ArrowsOut(), 0);
}

TEST_F(PlayerLinkTest, ReleasingWithAnEmptyChainOnlyLeavesTheHold) {
    // Pressing the hero's own cell puts him into the hold pose with its charge effect but chains
    // nothing.
    Press(kHeroRow, kHeroCol);
    EXPECT_TRUE(hero->GetAnimator()->GetBool("hold"));
    EXPECT_EQ(OutOf("charge_01"), 1);
    // Created after the press, so it holds only what the release sends.
    MessageLog log(kLinkMessages);
    Release();
    const std::vector<std::string> expected = {MessageType::LOCAL_LINKTAG_DISPLAY,
                                               MessageType::LOCAL_ACC_DISPLAY};
    EXPECT_EQ(log.Names(), expected);
    EXPECT_FALSE(std::any_cast<bool>(log.Of(MessageType::LOCAL_LINKTAG_DISPLAY)[0][0]));
    // The release sends the reach once more with an empty list, which takes back the monsters
    // shown while holding.
    EXPECT_TRUE(MonstersOf(log.Of(MessageType::LOCAL_ACC_DISPLAY)[0]).empty());
    EXPECT_FALSE(hero->GetAnimator()->GetBool("hold"));
    EXPECT_EQ(OutOf("charge_01"), 0);
    // Leaves time for a walk started by mistake to show itself; the turn must not end, and the
    // player stays ready for the next touch.
    Seconds(2.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsReady());
    EXPECT_EQ(log.Count(MessageType::LOCAL_END_ACTION), 0u);
}

TEST_F(PlayerLinkTest, TouchingTheSameCellInConsecutiveFramesHandlesItOnce) {
    Paint(9, 3, ColorType::Yellow);
    MessageLog log(kLinkMessages);
    Press(9, 3);
    // The finger rests on the cell for further frames. Only the first touch may be handled, so the
    // messages are sent once and the chain keeps one entry.
    DragTo(9, 3);
    DragTo(9, 3);
    EXPECT_EQ(log.Count(MessageType::LOCAL_LINKTAG_DISPLAY), 1u);
    EXPECT_EQ(log.Count(MessageType::LOCAL_COMBO_UPDATE), 1u);
    EXPECT_EQ(player->Targets(), Chain({{9, 3}}));
}

TEST_F(PlayerLinkTest, EmptyCellsAndOtherCellsOutOfRuleAreIgnored) {
    Paint(9, 3, ColorType::Red);
    // (9, 2) is next to the hero, so only its being empty can make the press fail; nothing is
    // sent, not even the tip for a far cell.
    engine::GameObject* brick = Cell(9, 2)->Pop();
    board().ElementSys()->ReturnObject(brick);
    MessageLog log(kLinkMessages);
    Press(9, 2);
    EXPECT_TRUE(log.Names().empty());
    DragTo(9, 3);
    // Ends the one-cell chain, so that the next touch is measured from the hero's cell again.
    DragTo(kHeroRow, kHeroCol);
    // A cell two rows away from the chain end is out of reach.
    DragTo(8, 3);
    EXPECT_TRUE(player->Targets().empty());
}

TEST_F(PlayerLinkTest, TouchesWaitForThePhase) {
    // A restarted player already reports the player sequence but takes no touches until Excute
    // opens the phase.
    RestartPlayer();
    EXPECT_FALSE(player->IsReady());
    EXPECT_EQ(player->Sequence(), ActionSequence::Player);
    Paint(9, 3, ColorType::Red);
    MessageLog log(kLinkMessages);
    Press(9, 3);
    Release();
    EXPECT_TRUE(log.Names().empty());
    EXPECT_FALSE(player->IsPlaying());

    player->Excute();
    EXPECT_TRUE(player->IsReady());
    // The earlier press was dropped and not kept for later, so the chain needs a new one.
    Press(9, 3);
    EXPECT_EQ(player->Targets(), Chain({{9, 3}}));
}

TEST_F(PlayerLinkTest, APointerOverTheViewsBlocksTouchesAndReleases) {
    PaintAll({{9, 3}, {8, 3}}, ColorType::Purple);
    Drag({{9, 3}, {8, 3}});
    engine::GameObject* panel = CoverTheBoard();

    MessageLog log(kLinkMessages);
    DragTo(9, 3);
    Release();
    EXPECT_TRUE(log.Names().empty());
    EXPECT_EQ(player->Targets(), Chain({{9, 3}, {8, 3}}));
    EXPECT_FALSE(player->IsPlaying());

    panel->parent()->SetActive(false);  // the canvas
    DragTo(8, 3);
    Release();
    EXPECT_TRUE(player->IsPlaying());
}

// The prediction is one sum per monster: a strike if it stands on the path, plus the normal attack
// if it is in reach from the chain's end. The factors 1.1 and 1.2 are the combo of one and two
// cells.
TEST_F(PlayerLinkTest, PredictedDamageSumsThePathStrikesAndTheNormalAttack) {
    strength->totals = {{Attribute::Attack, 0.5f}};
    Paint(9, 3, ColorType::Red);
    // A boss on (8, 3), (8, 4), (7, 3) and (7, 4).
    Monster* boss = SpawnMonster("boss_2001", 2001, 8, 3, 500, 10, 4);
    ASSERT_NE(boss, nullptr);
    engine::GameObject* node = &boss->gameObject();
    MessageLog log(kLinkMessages);

    Press(9, 3);
    // The brick counts nothing; the boss, in reach of the normal attack, gets the skill's
    // number: Atk 20 + ceil(0.5 * 20) = 30, minus armour 4, times 1.1 -> 29.
    const Damages first =
        std::any_cast<Damages>(log.Of(MessageType::LOCAL_DAMAGE_PREP).at(0).at(0));
    // 26 * 1.1 is 28.6, so the fraction is rounded up.
    EXPECT_EQ(first, (Damages{{node, 29}}));
    EXPECT_EQ(MonstersOf(log.Of(MessageType::LOCAL_ACC_DISPLAY).back()), Monsters{node});

    DragTo(8, 3);
    // On the path too: the strike with the strength system, (30 - 4) * 1.2 -> 32, plus the
    // normal attack from (8, 3), whose attributes are already buffed: 32 again.
    const Damages second =
        std::any_cast<Damages>(log.Of(MessageType::LOCAL_DAMAGE_PREP).at(1).at(0));
    // 26 * 1.2 = 31.2 becomes 32 before the two hits are added, giving 64. The boss covers four
    // cells but has a single entry.
    EXPECT_EQ(second, (Damages{{node, 64}}));
    EXPECT_EQ(MonstersOf(log.Of(MessageType::LOCAL_ACC_DISPLAY).back()), Monsters{node});
}

struct DistanceCase {
    Coordinate a;
    Coordinate b;
    float expected;
};

// The distance takes as many diagonal steps as it can at 1.41 each and the rest straight at 1.
// From (1, 4) to (3, 1) it is 2 rows and 3 columns: two diagonals and one straight step, 2.82 + 1
// = 3.82.
TEST(PlayerDistance, DiagonalStepsCountOnePointFourOne) {
    const DistanceCase cases[] = {
        {{0, 0}, {0, 0}, 0.0f},   {{0, 0}, {1, 1}, 1.41f}, {{0, 0}, {2, 1}, 2.41f},
        {{0, 0}, {0, 3}, 3.0f},   {{3, 0}, {0, 0}, 3.0f},  {{1, 4}, {3, 1}, 3.82f},
        {{10, 3}, {8, 5}, 2.82f},
    };
    for (const DistanceCase& c : cases) {
        EXPECT_FLOAT_EQ(Player::get_two_distance(c.a, c.b), c.expected)
            << c.a.X << "," << c.a.Y << " to " << c.b.X << "," << c.b.Y;
        // The distance must be the same in both directions.
        EXPECT_FLOAT_EQ(Player::get_two_distance(c.b, c.a), c.expected);
    }
}

// Reads the reach of the normal attack from the hero's own cell, with four monsters at different
// distances. Monsters are spawned in an order that differs from their distance, so a sorted result
// cannot come from the spawn order.
class PlayerReachTest : public PlayerTest {
protected:
    // Monsters around the hero on (10, 3), at grid distances 2.82, 1, 2.41 and 2.
    void SetUp() override {
        PlayerTest::SetUp();
        far = Spawn(8, 5);
        nearest = Spawn(9, 3);
        diagonal = Spawn(8, 2);
        side = Spawn(10, 5);
    }
    // Gives null if no monster was spawned; the pointer comparison in the test then fails instead
    // of crashing here.
    engine::GameObject* Spawn(int row, int col) {
        Monster* monster = SpawnMonster("monster_1001", 1001, row, col, 100);
        return monster ? &monster->gameObject() : nullptr;
    }
    Monsters HeroReach() {
        MessageLog log({MessageType::LOCAL_ACC_DISPLAY});
        Press(kHeroRow, kHeroCol);
        Release();
        // Takes the first message, the one from the press. The release sends an empty list after
        // it, so the last one would always look like no reach.
        return MonstersOf(log.Of(MessageType::LOCAL_ACC_DISPLAY).at(0));
    }

    engine::GameObject* far = nullptr;
    engine::GameObject* nearest = nullptr;
    engine::GameObject* diagonal = nullptr;
    engine::GameObject* side = nullptr;
};

TEST_F(PlayerReachTest, WithoutTheExtraTargetChainOnlyTheNearestMonsterIsInReach) {
    EXPECT_EQ(HeroReach(), Monsters{nearest});
}

TEST_F(PlayerReachTest, TheExtraTargetChainAtStrengthTwoReachesThreeByDistance) {
    // Strength 2 adds two targets to the usual one. In order of distance these are 1, 2 and 2.41;
    // the monster at 2.82 is left out.
    reach->SetChain(std::make_shared<ActorTesting::PlainChain>(Player::kExtraTargetChainId, 2));
    EXPECT_EQ(HeroReach(), (Monsters{nearest, side, diagonal}));
}

TEST_F(PlayerReachTest, MonstersAtOneDistanceKeepTheirOrderInTheReach) {
    reach->SetChain(std::make_shared<ActorTesting::PlainChain>(Player::kExtraTargetChainId, 5));
    engine::GameObject* twin = Spawn(10, 1);  // distance 2, like `side`, listed before it
    // Strength 5 leaves room for more than the five monsters present, so all of them are listed.
    // The twin was spawned last, yet it comes before `side` at the same distance.
    EXPECT_EQ(HeroReach(), (Monsters{nearest, twin, side, diagonal, far}));
}

TEST_F(PlayerReachTest, TheBattleStrengthSystemGivesTheNormalAttacksReach) {
    auto* growup = hero->GetComponent<GrowupSystem>();
    ASSERT_NE(growup, nullptr);
    ASSERT_NE(growup->StrengthSystem(), nullptr);
    // Runs the same check with the strength system from the hero's GrowupSystem in place of the
    // fixture's `strength`.
    hero->SetStrengthSys(growup->StrengthSystem());
    EXPECT_EQ(HeroReach(), Monsters{nearest});
}

TEST_F(PlayerReachTest, NoNormalAttackMeansNoReach) {
    // The normal attack comes from the skill list, so without skills even the monster next to the
    // hero is out of reach.
    strength->skills.clear();
    EXPECT_TRUE(HeroReach().empty());
}

}  // namespace
}  // namespace Tezmo::PlayerTesting
