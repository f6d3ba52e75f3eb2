/*
 * Checks that the prefab files themselves carry what the focus and link tag features need: bricks
 * with a working FocusWidget, monsters and bosses with their two widgets and a usable tag. The
 * names come from listing the resource folder, so a new template is tested without being named
 * here. The expected counts, 5 pieces and 7 monsters and bosses together, stop the loops from
 * passing on an empty or short list, and have to change when a template is added or removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FocusFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/role/IMonsterWidget.h"
#include "game/sub/AtkSIghWidget.h"
#include "game/sub/LinkTagWidget.h"

namespace Tezmo::FocusTesting {
namespace {

using FocusTemplatesTest = FocusTest;

// The template names of a folder under Prefabs/ whose file names start with `prefix`.
std::vector<std::string> Templates(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    const std::filesystem::path dir =
        std::filesystem::path(TEZMO_RESOURCE_DIR) / "Prefabs" / folder;
    // The iteration order is unspecified, so callers must not rely on the order of the names. A
    // missing folder makes the iterator throw, which fails the calling test.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".json" && stem.starts_with(prefix)) {
            // The folder stays in the name because prefabs are loaded by their path below
            // Prefabs/, without the extension.
            names.push_back(folder + "/" + stem);
        }
    }
    return names;
}

// Gives null when the prefab cannot be loaded, so callers assert on the result before they touch
// its components.
engine::GameObject* BuildTemplate(const std::string& name) {
    auto doc = ResourcesManager::Instance().LoadPrefab(name);
    return doc ? engine::Templates::Instance().Instantiate(doc, *doc, nullptr) : nullptr;
}

TEST_F(FocusTemplatesTest, TheBoardCarriesTheFocusSystemNextToItsCheckerBoard) {
    FocusSystem* focus = Focus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->Board(), &board());
    EXPECT_EQ(focus->MainColor(), ColorType::None);
}

TEST_F(FocusTemplatesTest, EveryBrickRecoloursItsSpriteWithTheFocusAndDimMaterials) {
    const std::vector<std::string> names = Templates("piece", "");
    ASSERT_EQ(names.size(), 5u);
    const auto focus = engine::MaterialLibrary::Instance().Load("Material/focus");
    const auto dim = engine::MaterialLibrary::Instance().Load("Material/invisibility");
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(dim, nullptr);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::GameObject* brick = BuildTemplate(name);
        ASSERT_NE(brick, nullptr);
        auto* widget = brick->GetComponent<FocusWidget>();
        auto* sprite = brick->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(sprite, nullptr);
        // Read before any look is applied, because both looks replace the shared material. Restore
        // has to bring back exactly this value, even when the template has none.
        const auto normal = sprite->sharedMaterial();
        EXPECT_EQ(widget->Status(), FocusStatus::Normal);
        widget->Invisibility();
        EXPECT_EQ(sprite->sharedMaterial(), dim);
        widget->Focus();
        EXPECT_EQ(sprite->sharedMaterial(), focus);
        widget->Restore();
        EXPECT_EQ(sprite->sharedMaterial(), normal);
    }
}

TEST_F(FocusTemplatesTest, EveryMonsterAndBossCarriesALinkTagAndARangeWidget) {
    std::vector<std::string> names = Templates("role", "monster_");
    const std::vector<std::string> bosses = Templates("role", "boss_");
    names.insert(names.end(), bosses.begin(), bosses.end());
    ASSERT_EQ(names.size(), 7u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::GameObject* monster = BuildTemplate(name);
        ASSERT_NE(monster, nullptr);
        auto* tags = monster->GetComponent<LinkTagWidget>();
        ASSERT_NE(tags, nullptr);
        ASSERT_NE(monster->GetComponent<AtkSIghWidget>(), nullptr);
        // What a dying monster releases.
        EXPECT_EQ(monster->GetComponentsInChildren<IMonsterWidget>(true).size(), 2u);
        // Built directly from the widget, so the tag is checked without a board, a spawned monster
        // or a display message.
        engine::GameObject* tag = tags->create_skeleton_node();
        ASSERT_NE(tag, nullptr);
        auto* skeleton = tag->GetComponentInChildren<engine::SkeletonAnimation>(true);
        ASSERT_NE(skeleton, nullptr);
        // A length above zero shows that the tag's skeleton really has an animation of the name
        // the widget plays.
        EXPECT_GT(skeleton->GetAnimationDuration(LinkTagWidget::kAnimation), 0.0f);
        auto* sprite = tag->GetComponentInChildren<engine::SpriteRenderer>(true);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->hasTexture());
    }
}

}  // namespace
}  // namespace Tezmo::FocusTesting
