/*
 * Plays the walk that a release starts: the hero passes the chained cells one by one, strikes the
 * monsters on them, steps back from a last one that survives, runs his skills and ends the turn.
 * Walk advances the game frame by frame and fills a Timeline from log texts, the skill's record
 * and messages, so each time is that of the frame in which an event was seen. Other tests remove
 * the player or the hero in mid-walk.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "game/player/PlayerFixture.h"
#include "game/sub/ComboWidget.h"

namespace Tezmo::PlayerTesting {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A timed wait resumes in the first frame at or after its end, and float sums of the frame
// delta may land just short of it.
constexpr float kSlack = kFrame + 1e-4f;

// When things happened in the walk, in game time, sampled after every frame.
struct Timeline {
    // Entry 0 is the release and entry i the i-th cell of the chain; moveTexts runs parallel to
    // it.
    std::vector<double> moves;
    std::vector<std::string> moveTexts;
    // The times stay at -1 when the event never happened, so a test for less than 0 means "did not
    // occur".
    double retreat = -1.0;
    std::string retreatText;
    double skill = -1.0;
    double endAction = -1.0;
    uint64_t endFrame = 0;
    uint64_t stopFrame = 0;
    // Each combo update overwrites it, so the last one before the end stays.
    int comboAtEnd = -1;
};

class PlayerWalkTest : public PlayerTest {
protected:
    // Runs frames until "LOCAL_END_ACTION" (at most `seconds`), noting when each step shows.
    Timeline Walk(ActorTesting::RecordingSkill& skill, float seconds = 10.0f) {
        Timeline timeline;
        // Starts before the release, so that no line of the walk is missed.
        engine::LogCapture logs;
        // The handlers write into a local by reference and must be removed before Walk returns.
        MessageEvent end([&timeline](const MessageData&) {
            timeline.endAction = engine::Time::time();
            timeline.endFrame = engine::Time::frameCount();
        });
        MessageEvent combo([&timeline](const MessageData& data) {
            timeline.comboAtEnd = std::any_cast<int>(data.at(0));
        });
        EventManager::Instance().AddListener(MessageType::LOCAL_END_ACTION, end);
        EventManager::Instance().AddListener(MessageType::LOCAL_COMBO_UPDATE, combo);
        size_t seen = 0;
        auto sample = [&] {
            const auto records = logs.Records();
            // `seen` carries over between calls, so each record is read once and stamped with the
            // frame in which it first appears.
            for (; seen < records.size(); ++seen) {
                const std::string& text = records[seen].message;
                // rfind with position 0 only matches at the start of the text, so it is a prefix
                // test.
                if (text.rfind(">>>> super move:", 0) == 0) {
                    timeline.moves.push_back(engine::Time::time());
                    timeline.moveTexts.push_back(text);
                } else if (text.rfind(">>>> super retreat:", 0) == 0) {
                    timeline.retreat = engine::Time::time();
                    timeline.retreatText = text;
                }
            }
            if (timeline.skill < 0 && !skill.releasers.empty())
                timeline.skill = engine::Time::time();
            // Keeps the first frame in which the player no longer plays; 0 stands for "not yet".
            if (!timeline.stopFrame && !player->IsPlaying())
                timeline.stopFrame = engine::Time::frameCount();
        };
        Release();
        // Makes the release the first entry, so that the step to the first cell has a start to be
        // measured from.
        timeline.moves.insert(timeline.moves.begin(), engine::Time::time());
        timeline.moveTexts.insert(timeline.moveTexts.begin(), "release");
        sample();
        // A walk that never ends runs out after about 600 frames for 10 seconds and leaves
        // endAction at -1, which the caller has to check.
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && timeline.endAction < 0; ++i) {
            Frame();
            sample();
        }
        EventManager::Instance().RemoveListener(MessageType::LOCAL_END_ACTION, end);
        EventManager::Instance().RemoveListener(MessageType::LOCAL_COMBO_UPDATE, combo);
        return timeline;
    }

    // The hero's only skill from now on, so its start and wait are the skills' whole run.
    std::shared_ptr<ActorTesting::RecordingSkill> OnlySkill(float duration) {
        auto skill = std::make_shared<ActorTesting::RecordingSkill>(duration);
        strength->skills = {skill};
        return skill;
    }
};

TEST_F(PlayerWalkTest, FiveBricksToASurvivingMonsterStrikeRetreatThenSkills) {
    const std::vector<std::pair<int, int>> bricks = {{9, 3}, {8, 3}, {7, 3}, {6, 3}, {5, 3}};
    PaintAll(bricks, ColorType::Red);
    Monster* monster = SpawnMonster("monster_1001", 1001, 4, 3, 1000, 10, 0);
    ASSERT_NE(monster, nullptr);
    auto skill = OnlySkill(0.5f);
    std::vector<std::pair<int, int>> path = bricks;
    // The monster comes last and makes six cells in a straight line from the hero on (10, 3).
    path.emplace_back(4, 3);
    Drag(path);
    ASSERT_EQ(player->Targets().size(), 6u);
    EXPECT_FLOAT_EQ(hero->GetComponent<ComboWidget>()->DamageAddPer(), 0.6f);

    const Timeline t = Walk(*skill);
    ASSERT_EQ(t.moves.size(), 7u);  // the release, then one per cell
    for (size_t i = 1; i < t.moves.size(); ++i) {
        const double step = t.moves[i] - t.moves[i - 1];
        // Both ends of a step may be seen late, so the upper limit has two slacks: from 0.13 up to
        // about 0.164 s.
        EXPECT_GE(step, 0.13 - 1e-4) << t.moveTexts[i];
        EXPECT_LE(step, 0.13 + 2 * kSlack) << t.moveTexts[i];
    }
    EXPECT_EQ(t.moveTexts[1], ">>>> super move:9|3--hero");
    EXPECT_EQ(t.moveTexts[6], ">>>> super move:4|3--hero");

    // The last strike (20 with the combo of 6 cells: 32) leaves it standing; the hero
    // stops, waits 0.2 s, steps back over the "back" clip onto the fifth brick's cell.
    EXPECT_EQ(monster->Attr()->Hp, 1000 - 32);
    const float back = hero->GetAnimationDuration("back");
    ASSERT_GT(back, 0.0f);
    ASSERT_GE(t.retreat, 0.0);
    EXPECT_EQ(t.retreatText, ">>>> super retreat:5|3--hero");
    EXPECT_GE(t.retreat - t.moves.back(), 0.2 + back - 1e-4);
    EXPECT_LE(t.retreat - t.moves.back(), 0.2 + back + 2 * kSlack);
    // The skills run once he is back, and the turn ends 0.8 s after them plus one frame.
    EXPECT_DOUBLE_EQ(t.skill, t.retreat);
    ASSERT_GE(t.endAction, 0.0);
    EXPECT_GE(t.endAction - t.skill, 0.5 + 0.8 + kFrame - 1e-4);
    EXPECT_LE(t.endAction - t.skill, 0.5 + 0.8 + kFrame + 2 * kSlack);
    // The player stops playing one frame before the end message goes out.
    EXPECT_EQ(t.endFrame, t.stopFrame + 1);
    EXPECT_EQ(t.comboAtEnd, 0);

    EXPECT_TRUE(OnCell(board(), 5, 3, &hero->gameObject()));
    // A count of 1 means the brick is gone and the hero stands there only once.
    EXPECT_EQ(Cell(5, 3)->Count(), 1u);
    EXPECT_EQ(Cell(4, 3)->Peek(), &monster->gameObject());
    EXPECT_EQ(Cell(4, 3)->Count(), 1u);
    for (int row = 6; row <= 9; ++row)
        EXPECT_TRUE(Cell(row, 3)->IsEmpty()) << row;
    EXPECT_TRUE(Cell(kHeroRow, kHeroCol)->IsEmpty());
    const auto* locator = hero->GetComponent<Locator>();
    // X holds the row and Y the column.
    EXPECT_EQ(locator->X(), 5);
    EXPECT_EQ(locator->Y(), 3);
    // The turn is over, so touches wait for the next Excute.
    EXPECT_FALSE(player->IsReady());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->Targets().empty());
    EXPECT_FLOAT_EQ(hero->GetComponent<ComboWidget>()->DamageAddPer(), 0.0f);
    // Exactly one entry: the skill ran once, for the hero.
    EXPECT_EQ(skill->releasers, std::vector<engine::GameObject*>{&hero->gameObject()});
}

TEST_F(PlayerWalkTest, ReleaseClearsTheMarksAndArrowsAndTheWalkIgnoresTouches) {
    PaintAll({{9, 3}, {8, 4}}, ColorType::Blue);
    Drag({{9, 3}, {8, 4}});
    ASSERT_EQ(ArrowsOut(), 7);
    MessageLog log({MessageType::LOCAL_FOCUS_MAINCOLOR, MessageType::LOCAL_ACC_DISPLAY,
                    MessageType::LOCAL_LINKTAG_DISPLAY});
    Release();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(LinkPointsOut(), 0);
    EXPECT_EQ(ArrowsOut(), 0);
    EXPECT_FALSE(IsSelected(9, 3));
    EXPECT_FALSE(HasMark(8, 4));
    // The marks go at the release, but the chain itself stays, because the walk still follows it.
    EXPECT_EQ(player->Targets(), Chain({{9, 3}, {8, 4}}));
    const std::vector<std::string> expected = {MessageType::LOCAL_LINKTAG_DISPLAY,
                                               MessageType::LOCAL_FOCUS_MAINCOLOR,
                                               MessageType::LOCAL_ACC_DISPLAY};
    EXPECT_EQ(log.Names(), expected);
    EXPECT_FALSE(hero->GetAnimator()->GetBool("hold"));

    Press(9, 2);
    DragTo(9, 1);
    // Still only the message from the release, so the touches during the walk had no effect.
    EXPECT_EQ(log.Count(MessageType::LOCAL_LINKTAG_DISPLAY), 1u);
    // Still in time, because the skills run after the last cell.
    auto skill = OnlySkill(0.0f);
    // Walk releases once more while the hero is already walking, which must not disturb the
    // running walk.
    const Timeline t = Walk(*skill);
    EXPECT_GE(t.endAction, 0.0);
    // The chain ends on a brick, so there is nothing to step back from.
    EXPECT_LT(t.retreat, 0.0);
    EXPECT_TRUE(OnCell(board(), 8, 4, &hero->gameObject()));
}

TEST_F(PlayerWalkTest, ALivingMonsterMidChainIsStruckAndWalkedOver) {
    Paint(9, 3, ColorType::Red);
    Paint(7, 3, ColorType::Red);
    Monster* monster = SpawnMonster("monster_1001", 1001, 8, 3, 1000, 10, 0);
    ASSERT_NE(monster, nullptr);
    Drag({{9, 3}, {8, 3}, {7, 3}});
    ASSERT_EQ(player->Targets().size(), 3u);
    auto skill = OnlySkill(0.0f);

    const Timeline t = Walk(*skill);
    ASSERT_EQ(t.moveTexts.size(), 4u);
    EXPECT_EQ(t.moveTexts[2], ">>>> super move:8|3--hero");
    EXPECT_LT(t.retreat, 0.0);
    // The factor is that of the whole chain, three cells, although the monster is only the second
    // of them.
    EXPECT_EQ(monster->Attr()->Hp, 1000 - 26);  // 20 * 1.3
    EXPECT_EQ(Cell(8, 3)->Peek(), &monster->gameObject());
    // The hero passes over the monster's cell without staying on it.
    EXPECT_EQ(Cell(8, 3)->Count(), 1u);
    EXPECT_TRUE(OnCell(board(), 7, 3, &hero->gameObject()));
    EXPECT_EQ(hero->GetComponent<Locator>()->X(), 7);
}

TEST_F(PlayerWalkTest, AMonsterKilledAtTheEndLeavesTheHeroOnItsCell) {
    Paint(9, 3, ColorType::Green);
    // With 10 health the monster cannot survive a strike of 20 * 1.2 = 24, so the hero takes its
    // cell and does not retreat.
    Monster* monster = SpawnMonster("monster_1001", 1001, 8, 3, 10, 10, 0);
    ASSERT_NE(monster, nullptr);
    Drag({{9, 3}, {8, 3}});
    auto skill = OnlySkill(0.0f);

    const Timeline t = Walk(*skill);
    EXPECT_LE(monster->Attr()->Hp, 0);
    EXPECT_LT(t.retreat, 0.0);
    EXPECT_GE(t.endAction, 0.0);
    EXPECT_EQ(Cell(8, 3)->Peek(), &hero->gameObject());
    EXPECT_EQ(Cell(8, 3)->Count(), 1u);
    EXPECT_EQ(hero->GetComponent<Locator>()->X(), 8);
}

TEST_F(PlayerWalkTest, TheNextPhaseStartsAFreshChainFromTheNewCell) {
    Paint(9, 3, ColorType::Yellow);
    Drag({{9, 3}});
    auto skill = OnlySkill(0.0f);
    Walk(*skill);
    ASSERT_TRUE(OnCell(board(), 9, 3, &hero->gameObject()));

    Paint(8, 2, ColorType::Purple);
    // (8, 2) is next to the hero's new cell, so only the closed phase can keep it out of the
    // chain.
    Press(8, 2);
    EXPECT_TRUE(player->Targets().empty());
    Release();
    player->Excute();
    MessageLog tip({MessageType::LOCAL_LINK_TIP});
    // Two rows from the new cell (9, 3), so it gives a tip. (8, 2) is a neighbour only from there;
    // from the old cell (10, 3) it would be too far.
    Press(7, 3);
    EXPECT_EQ(tip.Count(MessageType::LOCAL_LINK_TIP), 1u);
    DragTo(8, 2);
    EXPECT_EQ(player->Targets(), Chain({{8, 2}}));
}

TEST_F(PlayerWalkTest, DroppingThePlayerMidWalkStopsTheWalk) {
    Paint(9, 3, ColorType::Red);
    Drag({{9, 3}});
    MessageLog log({MessageType::LOCAL_END_ACTION});
    Release();
    ASSERT_TRUE(player->IsPlaying());
    // The player is replaced in mid-walk, and the old walk must end with it: no end message may
    // follow from either one.
    RestartPlayer();
    Seconds(3.0f);
    EXPECT_EQ(log.Count(MessageType::LOCAL_END_ACTION), 0u);
}

TEST_F(PlayerWalkTest, AHeroGoneMidWalkEndsTheTurnWithoutTouchingHim) {
    PaintAll({{9, 3}, {8, 3}}, ColorType::Red);
    Drag({{9, 3}, {8, 3}});
    MessageLog log({MessageType::LOCAL_END_ACTION});
    Release();
    ASSERT_TRUE(player->IsPlaying());
    engine::GameObject::DestroyImmediate(&hero->gameObject());
    // The fixture's pointer would dangle after the destroy.
    hero = nullptr;
    Seconds(2.0f);
    // The turn still ends, and exactly once, so the game does not hang waiting for a hero who is
    // gone.
    EXPECT_EQ(log.Count(MessageType::LOCAL_END_ACTION), 1u);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->Targets().empty());
}

}  // namespace
}  // namespace Tezmo::PlayerTesting
