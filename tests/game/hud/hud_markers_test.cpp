/*
 * Checks what the battle screen draws over the board: hit point bars, damage previews, warning
 * marks, target markers, damage numbers and the link tip. Tests spawn their own monsters with ids
 * from 9001, send the battle's messages about them and look the result up through Hud by id, index
 * or free list count. Placement is checked by projecting the actor's world position onto the
 * canvas. Much of the file guards reuse: a finished widget goes back to a free list, and the next
 * request must get the same object with its old state cleared.
 */
#include <any>
#include <map>
#include <vector>

#include "HudKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/role/HitInfo.h"
#include "ui/widget/HpWidget.h"

namespace Tezmo::hud_test {
namespace {

using Damages = std::map<engine::GameObject*, int>;

// The senders fix the payload order of each message in one place. The handlers unpack std::any, so
// the type put in matters as much as the order.
class HudMarkers : public HudTest {
protected:
    static void Create(engine::GameObject* monster) {
        Send(MessageType::LOCAL_CREATE_HPWIDGET, {std::any(monster)});
    }
    // The second value is the hit points now left, not the damage taken.
    static void Update(int id, int hp) {
        Send(MessageType::LOCAL_HPWIDGET_UPDATE, {std::any(id), std::any(hp)});
    }
    // Each map replaces the one before it, so a monster missing from the new map loses its
    // preview.
    static void Prep(const Damages& damages) {
        Send(MessageType::LOCAL_DAMAGE_PREP, {std::any(damages)});
    }
    static void Sigh(engine::GameObject* monster, int id, bool show) {
        Send(MessageType::LOCAL_SIGH_DISPLAY, {std::any(monster), std::any(id), std::any(show)});
    }
    // The count takes in inactive children and the template itself, so 1 means that no copy was
    // made and 2 means one copy, shown or waiting.
    static size_t CopiesUnder(const char* path, const std::string& name) {
        size_t count = 0;
        for (const auto& child : Node(path)->children())
            count += child->name() == name ? 1 : 0;
        return count;
    }
    // Here dx is a shift in canvas units, used for marks that stand beside the actor. The depth
    // must be exactly 0 because the node belongs to the flat canvas.
    static void ExpectAt(const engine::GameObject& node, engine::Vector3 world, float dx = 0.0f) {
        const engine::Vector2 canvas = CanvasAt(world);
        EXPECT_NEAR(Local(node).x, canvas.x + dx, 0.01f);
        EXPECT_NEAR(Local(node).y, canvas.y, 0.01f);
        EXPECT_EQ(Local(node).z, 0.0f);
    }
};

TEST_F(HudMarkers, AMonsterBarFollowsItsHitPointsAndIsReusedOnceEmpty) {
    engine::GameObject* slime = SpawnMonster(9001, 100, 100, 2, 2);
    ASSERT_NE(slime, nullptr);
    Create(slime);
    HpWidget* bar = Hud().GetHpWidget(9001);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->HpValue(), 1.0f);
    EXPECT_FALSE(bar->gameObject().activeSelf());  // shown only while a chain is drawn
    ExpectAt(bar->gameObject(), TopOf(slime));

    Send(MessageType::LOCAL_ALLHPWIDGET_STATUS, {std::any(true)});
    EXPECT_TRUE(bar->gameObject().activeSelf());
    Update(9001, 40);
    EXPECT_FLOAT_EQ(bar->HpValue(), 0.4f);
    // An unknown id must leave the bar of 9001 at 0.4.
    Update(4242, 10);  // no bar for that id: nothing happens
    EXPECT_FLOAT_EQ(bar->HpValue(), 0.4f);

    // Reaching zero does three things at once: the bar is hidden, its id is forgotten and the
    // widget joins the free list.
    Update(9001, 0);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(Hud().GetHpWidget(9001), nullptr);
    EXPECT_EQ(Hud().FreeHpWidgetCount(), 1u);

    // The freed widget serves a monster with another maximum and another cell. The maximum,
    // fraction and place must therefore all be written anew, or the golem would show the slime's
    // values.
    engine::GameObject* golem = SpawnMonster(9002, 300, 300, 3, 4);
    Create(golem);
    EXPECT_EQ(Hud().GetHpWidget(9002), bar);
    EXPECT_EQ(bar->MaxHp(), 300);
    EXPECT_FLOAT_EQ(bar->HpValue(), 1.0f);
    EXPECT_EQ(Hud().FreeHpWidgetCount(), 0u);
    ExpectAt(bar->gameObject(), TopOf(golem));
}

TEST_F(HudMarkers, ASecondBarForTheSameMonsterReusesTheFirst) {
    engine::GameObject* slime = SpawnMonster(9001, 100, 100, 2, 2);
    Create(slime);
    HpWidget* bar = Hud().GetHpWidget(9001);
    Update(9001, 60);
    // Creating again for a known id keeps the widget but takes it from 0.6 back to full.
    Create(slime);
    EXPECT_EQ(Hud().GetHpWidget(9001), bar);
    EXPECT_FLOAT_EQ(bar->HpValue(), 1.0f);
    EXPECT_EQ(CopiesUnder("overlay", "hpWidget"), 2u);  // the template and one bar
}

TEST_F(HudMarkers, StatusShowsOrHidesEveryBarAndClearsPreviews) {
    engine::GameObject* a = SpawnMonster(9001, 100, 100, 1, 1);
    engine::GameObject* b = SpawnMonster(9002, 100, 100, 1, 5);
    Create(a);
    Create(b);
    // The preview is set first so that the status message has something to clear: 20 of 100 would
    // otherwise stay at 0.2.
    Prep({{a, 20}});
    Send(MessageType::LOCAL_ALLHPWIDGET_STATUS, {std::any(true)});
    for (int id : {9001, 9002}) {
        EXPECT_TRUE(Hud().GetHpWidget(id)->gameObject().activeSelf());
        EXPECT_EQ(Hud().GetHpWidget(id)->PrepValue(), 0.0f);
    }
    Send(MessageType::LOCAL_ALLHPWIDGET_STATUS, {std::any(false)});
    for (int id : {9001, 9002})
        EXPECT_FALSE(Hud().GetHpWidget(id)->gameObject().activeSelf());
}

TEST_F(HudMarkers, ThePreviewCoversLostAndComingHitPoints) {
    engine::GameObject* a = SpawnMonster(9001, 100, 40, 1, 1);
    engine::GameObject* b = SpawnMonster(9002, 100, 100, 1, 5);
    engine::GameObject* stranger = SpawnMonster(9003, 100, 100, 4, 3);  // has no bar
    Create(a);
    Create(b);
    // The preview is measured from the full end of the bar, so it includes what is already lost.
    // For b the sum is 250 / 100, held at 1. The stranger has no bar and its entry is skipped.
    Prep({{a, 30}, {b, 250}, {stranger, 10}});
    EXPECT_FLOAT_EQ(Hud().GetHpWidget(9001)->PrepValue(), 0.9f);  // (30 + 100 - 40) / 100
    EXPECT_FLOAT_EQ(Hud().GetHpWidget(9002)->PrepValue(), 1.0f);  // clamped
    Prep({{b, 25}});
    EXPECT_EQ(Hud().GetHpWidget(9001)->PrepValue(), 0.0f);  // no longer in the map
    EXPECT_FLOAT_EQ(Hud().GetHpWidget(9002)->PrepValue(), 0.25f);
    // An empty map is how a preview is taken away without hiding the bars.
    Prep({});
    EXPECT_EQ(Hud().GetHpWidget(9002)->PrepValue(), 0.0f);
}

TEST_F(HudMarkers, ARecordWithoutHitPointsGivesEmptyBars) {
    // With a maximum of 0 no fraction can be formed, so both values are expected to be 0 even
    // though the record holds 5 hit points.
    engine::GameObject* ghost = SpawnMonster(9001, 0, 5, 2, 2);
    Create(ghost);
    HpWidget* bar = Hud().GetHpWidget(9001);
    ASSERT_NE(bar, nullptr);
    Update(9001, 5);
    EXPECT_EQ(bar->HpValue(), 0.0f);
    Prep({{ghost, 3}});
    EXPECT_EQ(bar->PrepValue(), 0.0f);
}

TEST_F(HudMarkers, TheBarFollowsItsMonsterWhenItStops) {
    engine::GameObject* slime = SpawnMonster(9001, 100, 100, 2, 2);
    Create(slime);
    Seat(slime, 5, 4);
    // The message carries just the monster, so the bar is found through it and its new place is
    // taken from where Seat has put it.
    Send(MessageType::LOCAL_HPWIDGET_POS, {std::any(slime)});
    ExpectAt(Hud().GetHpWidget(9001)->gameObject(), TopOf(slime));
}

TEST_F(HudMarkers, WarningMarksShowOncePerMonsterAndGoBackToTheStack) {
    engine::GameObject* a = SpawnMonster(9001, 100, 100, 2, 2);
    engine::GameObject* b = SpawnMonster(9002, 100, 100, 2, 5);
    Sigh(a, 9001, true);
    engine::GameObject* mark = Hud().GetSigh(9001);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    ExpectAt(*mark, TopOf(a), BattleUI::SighOffsetX);
    // A repeated show for the same id must not add a second mark: the count of 2 is the template
    // and the one copy.
    Sigh(a, 9001, true);
    EXPECT_EQ(CopiesUnder("overlay", "sigh"), 2u);

    Sigh(a, 9001, false);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(Hud().GetSigh(9001), nullptr);
    Sigh(a, 9001, false);  // nothing shown: nothing to do

    // The hidden mark is handed to the other monster, so its place has to be set again on each
    // show.
    Sigh(b, 9002, true);
    EXPECT_EQ(Hud().GetSigh(9002), mark);
    ExpectAt(*mark, TopOf(b), BattleUI::SighOffsetX);
}

TEST_F(HudMarkers, TargetMarkersServeTheLastTargetList) {
    engine::GameObject* a = SpawnMonster(9001, 100, 100, 2, 2);
    engine::GameObject* b = SpawnMonster(9002, 100, 100, 2, 5);
    engine::GameObject* brick = Board()->GetLattice(6, 6)->Peek();
    ASSERT_NE(brick, nullptr);
    Send(MessageType::LOCAL_ACC_DISPLAY, {std::any(std::vector<engine::GameObject*>{a, b})});
    ASSERT_EQ(Hud().Markers().size(), 2u);
    Frames(3);  // the marker animation has posed its graphic
    for (size_t i = 0; i < 2; ++i) {
        // Marker i serves target i, which is why the expected body is chosen by index.
        auto* marker = Hud().Markers()[i].Get();
        EXPECT_TRUE(marker->gameObject().activeSelf());
        EXPECT_EQ(marker->GetCurrentAnimation(0), "animation");
        EXPECT_TRUE(marker->IsLooping(0));
        ExpectAt(marker->gameObject(), BodyOf(i == 0 ? a : b));
    }
    // A brick has no body: its place in the list is skipped.
    Send(MessageType::LOCAL_ACC_DISPLAY, {std::any(std::vector<engine::GameObject*>{brick, b})});
    // The skipped target does not shift the others: marker 0 is hidden and b keeps marker 1.
    EXPECT_FALSE(Hud().Markers()[0]->gameObject().activeSelf());
    EXPECT_TRUE(Hud().Markers()[1]->gameObject().activeSelf());
    // An empty list hides the markers but keeps both for the next target list.
    Send(MessageType::LOCAL_ACC_DISPLAY, {std::any(std::vector<engine::GameObject*>{})});
    for (const auto& marker : Hud().Markers())
        EXPECT_FALSE(marker->gameObject().activeSelf());
    EXPECT_EQ(Hud().Markers().size(), 2u);
}

TEST_F(HudMarkers, DamageNumbersRiseAndReturnToTheirFreeList) {
    engine::GameObject* slime = SpawnMonster(9001, 100, 100, 2, 2);
    Send(MessageType::LOCAL_DAMAGE_DISPLAY, {std::any(HitInfo(slime, 42, false))});
    // A number in flight is not counted as free. It joins the list when its rise has ended.
    EXPECT_EQ(Hud().FreeDamageCount(false), 0u);
    engine::GameObject* number = nullptr;
    // The template and its copies share one name, so the active child is the number just sent.
    for (const auto& child : Node("overlay")->children()) {
        if (child->name() == "normal" && child->activeSelf()) number = child.get();
    }
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponentInChildren<engine::Text>()->text(), "42");
    // The starting height is stored before any frame runs, because the end of the rise is measured
    // from it.
    const float startY = Local(*number).y;
    ExpectAt(*number, TopOf(slime));
    Seconds(0.5f);
    EXPECT_GT(Local(*number).y, startY);
    // After 1.1 seconds in all, the number is hidden, rests DamageRise above its start and is free
    // again.
    Seconds(0.6f);
    EXPECT_FALSE(number->activeSelf());
    EXPECT_NEAR(Local(*number).y, startY + BattleUI::DamageRise, 0.01f);
    EXPECT_EQ(Hud().FreeDamageCount(false), 1u);

    // The second hit takes the waiting copy: the free count drops to 0 and the overlay still holds
    // only the template and one copy.
    Send(MessageType::LOCAL_DAMAGE_DISPLAY, {std::any(HitInfo(slime, 7, false))});
    EXPECT_EQ(Hud().FreeDamageCount(false), 0u);
    EXPECT_TRUE(number->activeSelf());
    EXPECT_EQ(CopiesUnder("overlay", "normal"), 2u);
}

TEST_F(HudMarkers, CriticalNumbersGrowAndComeBackAtScaleOne) {
    engine::GameObject* slime = SpawnMonster(9001, 100, 100, 2, 2);
    Send(MessageType::LOCAL_DAMAGE_DISPLAY, {std::any(HitInfo(slime, 99, true))});
    EXPECT_EQ(CopiesUnder("overlay", "criti"), 2u);
    Seconds(0.5f);
    EXPECT_EQ(Hud().FreeDamageCount(true), 0u);
    Seconds(0.6f);
    // Critical and normal numbers have separate free lists, so this one must not turn up among the
    // normal ones.
    EXPECT_EQ(Hud().FreeDamageCount(true), 1u);
    EXPECT_EQ(Hud().FreeDamageCount(false), 0u);
    // A number that kept its grown scale would start too large on its next use.
    for (const auto& child : Node("overlay")->children()) {
        if (child->name() == "criti") {
            EXPECT_FLOAT_EQ(child->transform().localScale().x, 1.0f);
        }
    }
}

TEST_F(HudMarkers, DamageOnSomethingWithoutABodyShowsNothing) {
    engine::GameObject* brick = Board()->GetLattice(6, 6)->Peek();
    Send(MessageType::LOCAL_DAMAGE_DISPLAY, {std::any(HitInfo(brick, 5, false))});
    Send(MessageType::LOCAL_DAMAGE_DISPLAY, {std::any(HitInfo(nullptr, 5, false))});
    // Neither a brick nor a null target may produce a number, so the template stays the only child
    // of that name.
    EXPECT_EQ(CopiesUnder("overlay", "normal"), 1u);
}

TEST_F(HudMarkers, TheLinkTipShowsForTwoSecondsAndIgnoresASecondTip) {
    engine::GameObject* hero = &Board()->GetLattice(10, 3)->gameObject();
    engine::GameObject* other = &Board()->GetLattice(0, 0)->gameObject();
    engine::GameObject* finger = Node("finger");
    Send(MessageType::LOCAL_LINK_TIP, {std::any(hero)});
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_TRUE(finger->GetComponent<engine::Animator>()->IsInState("finger"));
    Frames(3);
    ExpectAt(*finger, hero->transform().position());
    Seconds(1.0f);
    // The first tip is still running after one second, so this one is dropped and the finger stays
    // at the hero's cell.
    Send(MessageType::LOCAL_LINK_TIP, {std::any(other)});
    ExpectAt(*finger, hero->transform().position());
    // A little past two seconds the finger is fading but active. It is gone 0.4 seconds later.
    Seconds(1.1f);
    EXPECT_TRUE(finger->activeSelf());  // fading
    Seconds(0.4f);
    EXPECT_FALSE(finger->activeSelf());
    // The fade changes the image's colour, so it must be restored to white or the next tip would
    // start out faded.
    EXPECT_EQ(finger->GetComponentInChildren<engine::Image>(true)->color(), engine::Color::White());

    // With the first tip over, the same request that was dropped before is now accepted.
    Send(MessageType::LOCAL_LINK_TIP, {std::any(other)});
    EXPECT_TRUE(finger->activeSelf());
    ExpectAt(*finger, other->transform().position());
}

TEST_F(HudMarkers, ScreenObjectsMayComeAsRefs) {
    engine::GameObject* slime = SpawnMonster(9001, 100, 100, 2, 2);
    // A std::any holding a Ref is a different type from one holding a raw pointer, so both forms
    // need to be understood, alone and, as below, inside a vector.
    Send(MessageType::LOCAL_CREATE_HPWIDGET, {std::any(engine::Ref<engine::GameObject>(slime))});
    ASSERT_NE(Hud().GetHpWidget(9001), nullptr);
    Send(MessageType::LOCAL_ACC_DISPLAY, {std::any(std::vector<engine::Ref<engine::GameObject>>{
                                             engine::Ref<engine::GameObject>(slime)})});
    ASSERT_EQ(Hud().Markers().size(), 1u);
    EXPECT_TRUE(Hud().Markers()[0]->gameObject().activeSelf());
}

}  // namespace
}  // namespace Tezmo::hud_test
