/*
 * Follows the link tags of a monster from the display message to their removal. A
 * LOCAL_LINKTAG_DISPLAY message carrying a bool makes the widget show one tag per covered cell or
 * hide them; the tags are created at the first show and kept for later ones. Death destroys them
 * and ends the widget's listening, and a monster without a place on the board shows none.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "FocusFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Log.h"
#include "game/sub/LinkTagWidget.h"

namespace Tezmo::FocusTesting {
namespace {

class LinkTagWidgetTest : public FocusTest {
protected:
    static void SendDisplay(bool show) {
        EventManager::Instance().SendMessage(MessageType::LOCAL_LINKTAG_DISPLAY, {std::any(show)});
    }

    // Tags() also holds the hidden ones, which stay in the list for reuse, so what is visible has
    // to be filtered by the active flag.
    static std::vector<engine::GameObject*> Shown(const LinkTagWidget& widget) {
        std::vector<engine::GameObject*> shown;
        for (engine::GameObject* tag : widget.Tags()) {
            if (tag && tag->activeSelf()) shown.push_back(tag);
        }
        return shown;
    }

    static engine::SkeletonAnimation* Skeleton(engine::GameObject* tag) {
        return tag->GetComponentInChildren<engine::SkeletonAnimation>(true);
    }
};

TEST_F(LinkTagWidgetTest, ATwoByTwoMonsterShowsFourTagsWhileTheBoardIsTouched) {
    Monster* boss = SpawnMonster("boss_2001", 2001, 5, 2);
    ASSERT_NE(boss, nullptr);
    auto* widget = boss->GetComponent<LinkTagWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->Tags().empty());

    SendDisplay(true);
    const std::vector<engine::GameObject*> tags = widget->Tags();
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(Shown(*widget).size(), 4u);
    // The tag order is part of the check, as tags[i] is compared with covered[i]. From the spawn
    // cell (5, 2) the monster covers columns 2 and 3 of its own row first, then the same columns
    // of row 4, so the block grows towards smaller rows.
    const std::vector<Cell> covered{{5, 2}, {5, 3}, {4, 2}, {4, 3}};
    for (size_t i = 0; i < tags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tags[i]->parent(), &boss->gameObject());
        const engine::Vector3 expected =
            At(covered[i].first, covered[i].second)->transform().position() + widget->Deviation();
        const engine::Vector3 at = tags[i]->transform().position();
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
        EXPECT_NEAR(tags[i]->transform().localEulerAngles().x, LinkTagWidget::kTagTilt, 1e-3f);
        engine::SkeletonAnimation* skeleton = Skeleton(tags[i]);
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->GetCurrentAnimation(0), LinkTagWidget::kAnimation);
        EXPECT_TRUE(skeleton->IsLooping(0));
    }

    SendDisplay(false);
    EXPECT_TRUE(Shown(*widget).empty());
    // Hiding also clears the animation track. The tag is taken from the earlier copy and still
    // exists, since hiding only deactivates it.
    EXPECT_EQ(Skeleton(tags[0])->GetCurrentAnimation(0), "");
}

TEST_F(LinkTagWidgetTest, EveryTouchReusesTheTagsAndRestartsTheirAnimation) {
    Monster* boss = SpawnMonster("boss_2001", 2001, 5, 2);
    ASSERT_NE(boss, nullptr);
    auto* widget = boss->GetComponent<LinkTagWidget>();
    SendDisplay(true);
    const std::vector<engine::GameObject*> first = widget->Tags();
    // Lets the animation run well past its start, so that the zero track time below can only come
    // from a restart.
    Seconds(0.3f);
    ASSERT_GT(Skeleton(first[0])->GetTrackTime(0), 0.2f);
    // A second show without a hide between must neither add tags nor leave the running animation
    // as it is.
    SendDisplay(true);
    EXPECT_EQ(widget->Tags(), first);
    EXPECT_FLOAT_EQ(Skeleton(first[0])->GetTrackTime(0), 0.0f);
    SendDisplay(false);
    SendDisplay(true);
    EXPECT_EQ(widget->Tags(), first);
    EXPECT_EQ(Shown(*widget).size(), 4u);
}

TEST_F(LinkTagWidgetTest, ADeadMonsterShowsNoTags) {
    Monster* boss = SpawnMonster("boss_2001", 2001, 5, 2, 10);
    ASSERT_NE(boss, nullptr);
    auto* widget = boss->GetComponent<LinkTagWidget>();
    SendDisplay(true);
    ASSERT_EQ(Shown(*widget).size(), 4u);
    const std::vector<engine::GameObject*> shown = widget->Tags();
    // Weak references are taken while the tags live, because the raw pointers in the copy dangle
    // once the tags are destroyed.
    const std::vector<engine::Ref<engine::GameObject>> tags(shown.begin(), shown.end());
    auto& bus = EventManager::Instance();
    // Compared as a difference, so other listeners to the same message do not affect the test.
    const size_t listeners = bus.ListenerCount(MessageType::LOCAL_LINKTAG_DISPLAY);

    // The range warning is withdrawn first, then the tags go.
    size_t tagsAtWithdrawal = 0;
    // Runs inside Hit, at the moment the range warning's message is sent. Counting the tags there
    // shows the order: 4 still present at the withdrawal, 0 when Hit returns.
    const MessageEvent onSigh(
        [&](const MessageData&) { tagsAtWithdrawal = widget->Tags().size(); });
    bus.AddListener(MessageType::LOCAL_SIGH_DISPLAY, onSigh);
    boss->Hit(DamageInfo(nullptr, 50, false));
    bus.RemoveListener(MessageType::LOCAL_SIGH_DISPLAY, onSigh);
    EXPECT_EQ(tagsAtWithdrawal, 4u);
    EXPECT_TRUE(widget->Tags().empty());
    EXPECT_EQ(bus.ListenerCount(MessageType::LOCAL_LINKTAG_DISPLAY), listeners - 1);
    // The widget's list is empty at once, but the tag objects are only checked for destruction
    // after a frame has passed.
    Frame();
    for (const auto& tag : tags)
        EXPECT_EQ(tag.Get(), nullptr);
    SendDisplay(true);
    EXPECT_TRUE(widget->Tags().empty());
}

TEST_F(LinkTagWidgetTest, AMonsterOffTheBoardShowsNothing) {
    Monster* monster = SpawnMonster("monster_1002", 1002, 3, 3);
    ASSERT_NE(monster, nullptr);
    auto* widget = monster->GetComponent<LinkTagWidget>();
    SendDisplay(true);
    ASSERT_EQ(Shown(*widget).size(), 1u);
    // Hidden before the link to the board is cut, so no tag from the first show is still active
    // when the last count is taken.
    SendDisplay(false);
    monster->GetComponent<Locator>()->BrokenConnect();
    SendDisplay(true);
    EXPECT_TRUE(Shown(*widget).empty());
}

TEST_F(LinkTagWidgetTest, WithoutATagTemplateItLogsAndShowsNothing) {
    engine::GameObject* node = engine::GameObject::Create("bare");
    auto* widget = node->AddComponent<LinkTagWidget>();
    EXPECT_EQ(widget->create_skeleton_node(), nullptr);
    engine::LogCapture log;
    // The payload holds an int where a bool is expected; the handler logs this and goes on without
    // creating tags.
    widget->display_link_tags({std::any(7)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LOCAL_LINKTAG_DISPLAY carries no bool"));
    // Release has to cope with a widget that never made a tag.
    widget->Release();
    EXPECT_EQ(widget->create_skeleton_node(), nullptr);
}

}  // namespace
}  // namespace Tezmo::FocusTesting
