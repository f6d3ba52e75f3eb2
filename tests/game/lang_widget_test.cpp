#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "common/MessageType.h"
#include "config/LanguageDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/table/TempTablesDirectory.h"
#include "kit/SystemLocale.h"
#include "kit/TestConstants.h"
#include "third/EventManager.h"
#include "third/LanguageComponents.h"
#include "third/LanguageManager.h"
#include "ui/widget/FontWidget.h"
#include "ui/widget/LanguageWidget.h"

namespace Tezmo {
namespace {

using Framework::Scripts::Table::Data::LanguageDataManager;
using nlohmann::json;

using kit::kLanguageFont;
constexpr const char* kStartTable =
    "编号\t简体中文\t英文\t繁体中文\t日文\n"
    "Id\tChinese\tEnglish\tTraditionalChinese\tJapanese\n"
    "7\t开始\tStart\t開始\t開始する\n";

class LanguageWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        _tables.Write("GLocalization", kStartTable);
        LanguageDataManager::DestroyInstance();
        LanguageManager::DestroyInstance();
        EventManager::Instance().Clear();
        _engine = std::make_unique<engine::Engine>();
        RegisterLanguageComponents();
    }
    void TearDown() override {
        _engine.reset();
        EventManager::Instance().Clear();
        LanguageManager::DestroyInstance();
        LanguageDataManager::DestroyInstance();
    }

    // A label node carrying the widget types given, built like a view template.
    static engine::GameObject* Build(const json& node) {
        // Instantiate gets both the shared document and a node inside it, so the JSON is copied
        // into shared ownership and does not depend on the caller's temporary.
        auto document = std::make_shared<const json>(node);
        return engine::Templates::Instance().Instantiate(document, *document, nullptr);
    }
    // The RectTransform must stay first, because the layout test replaces component 0 with one of
    // its own.
    static json Label(const json& widget) {
        return {{"name", "label"},
                {"components", json::array({{{"type", "RectTransform"}},
                                            {{"type", "Text"}, {"text", "template text"}},
                                            widget})}};
    }
    static size_t Listeners() {
        return EventManager::Instance().ListenerCount(MessageType::LOCAL_LANGUAGE_SWITCH);
    }

    TezmoTest::TempTablesDirectory _tables;
    // Init starts in simplified Chinese: the system's language, nothing chosen.
    kit::SystemLocale _system{"", "zh_CN.UTF-8"};
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(LanguageWidgetTest, ALabelGetsTheCurrentTextAndFontAtCreation) {
    LanguageManager::Instance().Init();
    engine::GameObject* node = Build(Label({{"type", "LanguageWidget"}, {"id", 7}}));
    ASSERT_NE(node, nullptr);
    auto* text = node->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "开始");
    EXPECT_EQ(text->font(), std::string("Fonts/") + kLanguageFont);
    EXPECT_EQ(node->GetComponent<LanguageWidget>()->label.Get(), text);
}

TEST_F(LanguageWidgetTest, ALanguageSwitchSetsTextAndFontAgain) {
    engine::GameObject* node = Build(Label({{"type", "LanguageWidget"}, {"id", 7}}));
    auto* text = node->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Start") << "a new manager reads English until Init";

    LanguageManager::Instance().Init();
    EXPECT_EQ(text->text(), "开始");
    LanguageManager::Instance().SwitchLanguage(3, kLanguageFont);
    EXPECT_EQ(text->text(), "開始する");
    EXPECT_EQ(text->font(), std::string("Fonts/") + kLanguageFont);
}

TEST_F(LanguageWidgetTest, WidgetsStopListeningWhenDestroyed) {
    engine::GameObject* a = Build(Label({{"type", "LanguageWidget"}, {"id", 7}}));
    engine::GameObject* b = Build(Label({{"type", "FontWidget"}}));
    // One listener for each widget, whichever of the two types it is.
    EXPECT_EQ(Listeners(), 2u);
    engine::GameObject::DestroyImmediate(a);
    engine::GameObject::DestroyImmediate(b);
    EXPECT_EQ(Listeners(), 0u);
    LanguageManager::Instance().Init();  // nobody left to reach
}

TEST_F(LanguageWidgetTest, AFontWidgetSetsOnlyTheFont) {
    engine::GameObject* node = Build(Label({{"type", "FontWidget"}}));
    auto* text = node->GetComponent<engine::Text>();
    EXPECT_EQ(node->GetComponent<FontWidget>()->label.Get(), text);
    LanguageManager::Instance().Init();
    EXPECT_EQ(text->font(), std::string("Fonts/") + kLanguageFont);
    EXPECT_EQ(text->text(), "template text");
}

// With no Text on the node, the widget must sit through a switch without failing and without
// adding a Text itself.
TEST_F(LanguageWidgetTest, AWidgetWithoutALabelDoesNothing) {
    engine::GameObject* node = engine::GameObject::Create("bare");
    EXPECT_NE(node->AddComponent<LanguageWidget>(), nullptr);
    LanguageManager::Instance().Init();
    EXPECT_EQ(node->GetComponent<engine::Text>(), nullptr);
}

// The label is resized while inactive and then shown again. No engine frame runs in this test, so
// the new position must be in place by the time SetActive returns.
TEST_F(LanguageWidgetTest, BecomingActiveLaysOutTheContainerAtOnce) {
    const json row = {{"name", "row"},
                      {"components", json::array({{{"type", "RectTransform"},
                                                   {"anchorMin", {0.5, 1}},
                                                   {"anchorMax", {0.5, 1}},
                                                   {"pivot", {0.5, 1}},
                                                   {"sizeDelta", {100, 50}}}})}};
    json label = Label({{"type", "LanguageWidget"}, {"id", 7}, {"_container", ""}});
    // Anchors and pivot at the top centre make anchoredPosition.y the distance of a child's top
    // edge from the top of the list, counted downwards as negative.
    label["components"][0] = {{"type", "RectTransform"},
                              {"anchorMin", {0.5, 1}},
                              {"anchorMax", {0.5, 1}},
                              {"pivot", {0.5, 1}},
                              {"sizeDelta", {100, 30}}};
    const json list = {
        {"name", "list"},
        {"components", json::array({{{"type", "RectTransform"}, {"sizeDelta", {200, 400}}},
                                    {{"type", "VerticalLayoutGroup"}, {"spacing", 10}}})},
        {"children", json::array({label, row})}};
    engine::GameObject* root = Build(list);
    ASSERT_NE(root, nullptr);
    engine::GameObject* labelNode = root->FindChild("label");
    auto& rowRect = engine::RectTransform::Of(*root->FindChild("row"));
    // The widget's container reference must point at the parent list, since that is the rect whose
    // layout places the row.
    EXPECT_EQ(labelNode->GetComponent<LanguageWidget>()->_container.Get(),
              root->GetComponent<engine::RectTransform>());

    labelNode->SetActive(false);
    engine::RectTransform::Of(*labelNode).SetHeight(90);
    const float before = rowRect.anchoredPosition().y;
    labelNode->SetActive(true);
    // The row starts below the label and the spacing: 90 + 10 gives -100. A layout still using the
    // old height of 30 would give -40.
    EXPECT_FLOAT_EQ(rowRect.anchoredPosition().y, -100.0f) << "before: " << before;
}

}  // namespace
}  // namespace Tezmo
