/*
 * Checks the order in which AI::SwitchState leaves, enters and records states. JournalState writes
 * each call into a vector owned by the fixture, so one comparison covers both which calls were
 * made and their order. The last test uses the AI's own reaction to the end of an attack clip
 * instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ai/AIFixture.h"
#include "game/role/AI/IAIState.h"

namespace Tezmo::AITesting {
namespace {

// Writes its calls into a shared journal; may switch the AI again from inside OnEnter.
class JournalState : public IAIState {
public:
    // The journal is held by reference and shared by the states of a test, so it must outlive
    // them.
    JournalState(AI* ai, FsmState state, std::string name, std::vector<std::string>& journal)
        : IAIState(ai, state), _name(std::move(name)), _journal(journal) {}

    void OnEnter() override {
        _journal.push_back(_name + ".enter");
        // The entry is written before the nested switch, so the outer state's enter comes first in
        // the journal.
        if (onEnter) m_AI->SwitchState(onEnter);
    }
    void OnUpdate() override { _journal.push_back(_name + ".update"); }
    void OnExit() override { _journal.push_back(_name + ".exit"); }

    std::shared_ptr<IAIState> onEnter;

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

class SwitchStateTest : public AITest {
protected:
    void SetUp() override {
        AITest::SetUp();
        monster = Spawn(8, 3, 1, {{1, 0}});
        ai = AiOf(monster);
        // Leaves the AI without a current state, so the first switch in a test has nothing to exit
        // and the journal holds only the test's own states.
        ai->OnRelease();
    }

    std::shared_ptr<JournalState> Make(FsmState state, const std::string& name) {
        return std::make_shared<JournalState>(ai, state, name, journal);
    }

    Monster* monster = nullptr;
    AI* ai = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SwitchStateTest, LeavesTheOldStateBeforeEnteringTheNewOneAndRecordsIt) {
    const auto a = Make(FsmState::Move, "a");
    const auto b = Make(FsmState::Attack, "b");
    ai->SwitchState(a);
    EXPECT_EQ(ai->CurrentState(), a.get());
    EXPECT_EQ(ai->GetFsmState(), FsmState::Move);
    ai->SwitchState(b);
    EXPECT_EQ((std::vector<std::string>{"a.enter", "a.exit", "b.enter"}), journal);
    EXPECT_EQ(ai->CurrentState(), b.get());
    EXPECT_EQ(ai->GetFsmState(), FsmState::Attack);
}

// Switching to the state already running must not restart it: there is neither an a.exit nor a
// second a.enter.
TEST_F(SwitchStateTest, NullAndTheCurrentStateAreIgnored) {
    const auto a = Make(FsmState::Move, "a");
    ai->SwitchState(a);
    ai->SwitchState(nullptr);
    ai->SwitchState(a);
    EXPECT_EQ((std::vector<std::string>{"a.enter"}), journal);
    EXPECT_EQ(ai->CurrentState(), a.get());
}

// The outer state is not yet recorded while its OnEnter runs, so the inner switch finds no state
// to exit. When OnEnter returns, the outer switch records itself over the inner one, whose OnExit
// is not called. A state that switches on from OnEnter must allow for this.
TEST_F(SwitchStateTest, ASwitchInsideOnEnterIsOverwrittenByTheOuterOne) {
    const auto outer = Make(FsmState::Move, "outer");
    const auto inner = Make(FsmState::Attack, "inner");
    outer->onEnter = inner;
    ai->SwitchState(outer);
    EXPECT_EQ((std::vector<std::string>{"outer.enter", "inner.enter"}), journal);
    EXPECT_EQ(ai->CurrentState(), outer.get());
    EXPECT_EQ(ai->GetFsmState(), FsmState::Move);
}

TEST_F(SwitchStateTest, UpdateAndReleaseReachTheCurrentStateOnly) {
    // No state is set yet, so this update must pass without a journal entry.
    ai->OnUpdate();
    const auto a = Make(FsmState::Idle, "a");
    ai->SwitchState(a);
    ai->OnUpdate();
    ai->OnRelease();
    // The first release already cleared the current state, so the second must not add another
    // a.exit.
    ai->OnRelease();
    EXPECT_EQ((std::vector<std::string>{"a.enter", "a.update", "a.exit"}), journal);
    EXPECT_EQ(ai->CurrentState(), nullptr);
}

TEST_F(SwitchStateTest, TheAttackClipsEndSendsTheMonsterIdle) {
    ActorTesting::MessageLog bars({MessageType::LOCAL_HPWIDGET_POS});
    ai->OnAttackEnd();
    EXPECT_EQ(ai->GetFsmState(), FsmState::Idle);
    const auto sent = bars.Of(MessageType::LOCAL_HPWIDGET_POS);
    // Stops the test here if nothing was sent, since the next line reads the first message.
    ASSERT_EQ(sent.size(), 1u);
    // any_cast needs the exact stored type: a const pointer or a Monster pointer in the message
    // would throw.
    EXPECT_EQ(std::any_cast<engine::GameObject*>(sent[0].at(0)), &monster->gameObject());
    EXPECT_EQ(ai->GetMonster(), monster);
}

}  // namespace
}  // namespace Tezmo::AITesting
