/*
 * Checks two widgets that turn UI events into sounds: one plays its clip when a button is clicked,
 * the other when its node becomes active. Nodes are built from JSON text or by hand, and playing
 * sounds are counted as children of the audio manager's ear, named after their clip. A finished
 * sound leaves that count only once frames have run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "fx_presentation_fixture.h"
#include "manager/TzAudioManager.h"
#include "ui/widget/AudioWidget.h"
#include "ui/widget/ButtonAudio.h"

namespace Tezmo::presentationtest {
namespace {

class AudioWidgetsTest : public PresentationTest {
protected:
    // The base fixture goes first. The UI component types are registered here because the tests
    // name them by string in JSON.
    void SetUp() override {
        PresentationTest::SetUp();
        engine::RegisterUiComponents();
        Audio().Init();
    }

    static TzAudioManager& Audio() { return GameFacade::Instance().TzAudioManager(); }
    // Counts by name because two copies of one clip are two children with the same name; a lookup
    // such as FindChild could not tell one copy from two.
    static size_t Playing(std::string_view name) {
        size_t count = 0;
        for (size_t i = 0; i < Audio().Ear()->childCount(); ++i)
            count += Audio().Ear()->child(i)->name() == name ? 1 : 0;
        return count;
    }
    // The root of the text is itself the node to build, so the document is passed both as the
    // shared owner and as the node. Malformed text makes parse throw, which fails the test.
    static engine::GameObject* Build(const char* text) {
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
        return engine::Templates::Instance().Instantiate(document, *document, nullptr);
    }
};

TEST_F(AudioWidgetsTest, AButtonAudioPlaysItsClipOnEveryClickAndCopiesOverlap) {
    engine::GameObject* node = Build(R"({"name": "btn", "components": [
        {"type": "Button"}, {"type": "ButtonAudio", "_clipName": "click"}]})");
    ASSERT_NE(node, nullptr);
    auto* button = node->GetComponent<engine::Button>();
    ASSERT_NE(node->GetComponent<ButtonAudio>(), nullptr);
    EXPECT_EQ(node->GetComponent<ButtonAudio>()->_clipName, "click");
    ASSERT_EQ(button->onClick.listenerCount(), 1u);

    // No frame runs between the two clicks, so the second starts while the first copy is still
    // playing.
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(Playing("click"), 2u);
    RunFor(0.2f);
    EXPECT_EQ(Playing("click"), 0u);  // each copy goes when it has played
}

TEST_F(AudioWidgetsTest, ADestroyedButtonAudioNoLongerListens) {
    engine::GameObject* node = engine::GameObject::Create("btn");
    auto* button = node->AddComponent<engine::Button>();
    auto* audio = node->AddComponent<ButtonAudio>();
    audio->_clipName = "close";
    ASSERT_EQ(button->onClick.listenerCount(), 1u);

    // Destroys the component alone; the button lives on and can still be clicked.
    engine::GameObject::DestroyImmediate(audio);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    button->onClick.Invoke();
    EXPECT_EQ(Playing("close"), 0u);
}

TEST_F(AudioWidgetsTest, AButtonAudioWithoutAButtonIsLoggedAndHarmless) {
    engine::LogCapture log;
    engine::GameObject* node = engine::GameObject::Create("plain");
    node->AddComponent<ButtonAudio>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ButtonAudio: no button on plain"));
    engine::GameObject::DestroyImmediate(node);
}

TEST_F(AudioWidgetsTest, AnAudioWidgetPlaysEachTimeItShowsUnlessItsSoundStillPlays) {
    engine::GameObject* node = Build(R"({"name": "popup", "components": [
        {"type": "AudioWidget", "_clipName": "popup", "_per": 0.5}]})");
    ASSERT_NE(node, nullptr);
    // No frame has run yet: building an active node is enough to start the sound.
    EXPECT_EQ(Playing("popup"), 1u);
    EXPECT_FLOAT_EQ(
        Audio().Ear()->FindChild("popup")->GetComponent<engine::AudioSource>()->volume(), 0.5f);

    node->SetActive(false);
    node->SetActive(true);  // still playing: no second copy
    EXPECT_EQ(Playing("popup"), 1u);

    // Long enough for the clip to end. The same off and on switch that was ignored above then
    // starts a new copy.
    RunFor(0.3f);
    EXPECT_EQ(Playing("popup"), 0u);
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(Playing("popup"), 1u);
}

TEST_F(AudioWidgetsTest, AnAudioWidgetsFactorDefaultsToOne) {
    engine::GameObject* node = Build(R"({"name": "w", "components": [
        {"type": "AudioWidget", "_clipName": "star"}]})");
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->GetComponent<AudioWidget>()->_per, 1.0f);
    EXPECT_FLOAT_EQ(Audio().Ear()->FindChild("star")->GetComponent<engine::AudioSource>()->volume(),
                    1.0f);
}

}  // namespace
}  // namespace Tezmo::presentationtest
