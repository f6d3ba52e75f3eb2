/*
 * Checks the damage bonus a chain's length gives the hero. Each test puts a ComboWidget on a bare
 * object, sends LOCAL_COMBO_UPDATE through the event manager and reads DamageAddPer back. Every
 * test builds its own engine, but the event manager is one shared instance.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "common/MessageType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/role/Weapon/BulletFlight.h"
#include "game/sub/ComboWidget.h"
#include "third/EventManager.h"

namespace Tezmo {
namespace {

class ComboWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { _engine = std::make_unique<engine::Engine>(); }
    void TearDown() override {
        _engine.reset();
        // A listener still registered here would otherwise receive the messages of the next test.
        EventManager::Instance().Clear();
    }

    static void SendCombo(const MessageData& data) {
        EventManager::Instance().SendMessage(MessageType::LOCAL_COMBO_UPDATE, data);
    }

private:
    std::unique_ptr<engine::Engine> _engine;
};

struct ComboCase {
    int cells;
    float bonus;
};

TEST_F(ComboWidgetTest, EveryChainedCellAddsATenth) {
    auto* widget = engine::GameObject::Create("hero")->AddComponent<ComboWidget>();
    EXPECT_FLOAT_EQ(widget->DamageAddPer(), 0.0f);
    // The final 0 after 13 shows that each message sets the bonus and does not add to it; 13 cells
    // giving 1.3 shows that it is not capped at 1.
    const ComboCase cases[] = {{1, 0.1f}, {6, 0.6f}, {13, 1.3f}, {0, 0.0f}};
    for (const ComboCase& c : cases) {
        SendCombo({c.cells});
        EXPECT_FLOAT_EQ(widget->DamageAddPer(), c.bonus) << c.cells;
        // The bullet side takes the bonus as a multiplier, so 6 cells give 1.6.
        EXPECT_FLOAT_EQ(BulletFlight::ComboOf(&widget->gameObject()), 1.0f + c.bonus);
    }
}

TEST_F(ComboWidgetTest, AMessageWithoutALengthIsLoggedAndChangesNothing) {
    auto* widget = engine::GameObject::Create("hero")->AddComponent<ComboWidget>();
    SendCombo({3});
    engine::LogCapture logs;
    // An empty payload and a string in place of the int log one error each, and the 0.3 from three
    // cells stays.
    SendCombo({});
    SendCombo({std::string("4")});
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2u);
    EXPECT_FLOAT_EQ(widget->DamageAddPer(), 0.3f);
}

TEST_F(ComboWidgetTest, ListensFromCreationUntilDestroyed) {
    const size_t before = EventManager::Instance().ListenerCount(MessageType::LOCAL_COMBO_UPDATE);
    engine::GameObject* node = engine::GameObject::Create("hero");
    node->AddComponent<ComboWidget>();
    EXPECT_EQ(EventManager::Instance().ListenerCount(MessageType::LOCAL_COMBO_UPDATE), before + 1);
    engine::GameObject::DestroyImmediate(node);
    EXPECT_EQ(EventManager::Instance().ListenerCount(MessageType::LOCAL_COMBO_UPDATE), before);
    // Sent with the widget destroyed, so a leftover listener would be called here.
    SendCombo({2});
}

}  // namespace
}  // namespace Tezmo
