/*
 * Checks how ResourcesManager finds prefabs, effects, textures, audio clips and materials by name,
 * and what it remembers. The manager is a single shared instance, so its caches are emptied around
 * each test. Most kinds also remember a failed lookup and stay quiet the second time, while a
 * missing texture is reported again and replaced by a blank one. A LogCapture has to be in place
 * before the request whose messages are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/TextureAsset.h"
#include "third/ResourcesManager.h"

namespace Tezmo {
namespace {

class ResourcesManagerTest : public ::testing::Test {
protected:
    // Without this, a result cached by an earlier test, even an empty one, could hide the load and
    // its error message.
    void SetUp() override { Resources().OnRelease(); }
    void TearDown() override { Resources().OnRelease(); }
    static ResourcesManager& Resources() { return ResourcesManager::Instance(); }
};

// The prefixes end in a slash, so a name can be appended directly: "Effect/" and "test/pool_item"
// give "Effect/test/pool_item".
TEST_F(ResourcesManagerTest, FolderPrefixes) {
    EXPECT_EQ(Resources().audioPath, "Audio/");
    EXPECT_EQ(Resources().effectPath, "Effect/");
    EXPECT_EQ(Resources().texturePath, "Texture/");
    EXPECT_EQ(Resources().prefabsPath, "Prefabs/");
    EXPECT_EQ(Resources().materialPath, "Material/");
}

TEST_F(ResourcesManagerTest, APrefabIsLoadedUnderPrefabsAndCachedByItsName) {
    const auto first = Resources().LoadPrefab("view/LoadingUI");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->at("name"), "LoadingUI");
    // Compares pointers, so a second copy with equal content would fail.
    EXPECT_EQ(Resources().LoadPrefab("view/LoadingUI"), first);
}

TEST_F(ResourcesManagerTest, EffectsAreLookedUpUnderTheirOwnFolder) {
    engine::LogCapture log;
    EXPECT_NE(Resources().LoadPrefab("test/pool_item"), nullptr);
    // The same name exists under Prefabs, so a hit here would mean that the two folders were mixed
    // up.
    EXPECT_EQ(Resources().LoadEffect("test/pool_item"), nullptr);
    EXPECT_TRUE(log.Contains("Effect/test/pool_item"));
}

TEST_F(ResourcesManagerTest, AMissingTemplateIsReportedOnceAndStaysEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(Resources().LoadPrefab("test/never_made"), nullptr);
    // One miss may log more than one error, so later counts are compared with this one and not
    // with 1.
    const size_t errors = log.Count(engine::LogLevel::Error);
    EXPECT_GE(errors, 1u);
    EXPECT_EQ(Resources().LoadPrefab("test/never_made"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errors);

    // Emptying the caches makes the next request look again.
    Resources().OnRelease();
    // The empty result was dropped together with the caches, so the template is looked for and
    // reported anew.
    EXPECT_EQ(Resources().LoadPrefab("test/never_made"), nullptr);
    EXPECT_GT(log.Count(engine::LogLevel::Error), errors);
}

TEST_F(ResourcesManagerTest, ATextureIsFoundUnderTextureOnEveryRequest) {
    const auto texture = Resources().LoadTexture("ui/logo");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->file.empty());
    EXPECT_GT(texture->nativeSize.x, 0.0f);
}

TEST_F(ResourcesManagerTest, AMissingTextureIsLoggedEachTimeAndGivesANewBlankOne) {
    engine::LogCapture log;
    const auto first = Resources().LoadTexture("no_such_texture");
    const auto second = Resources().LoadTexture("no_such_texture");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The blanks are separate objects, so changing one doesn't affect the holder of another. They
    // have no file and measure 100 x 100.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->file.empty());
    EXPECT_FLOAT_EQ(first->nativeSize.x, 100.0f);
    EXPECT_FLOAT_EQ(first->nativeSize.y, 100.0f);
    size_t reports = 0;
    // Counts by the exact text, so other errors logged during the load don't disturb the result.
    // The message names the path as requested, without the folder prefix.
    for (const auto& record : log.Records()) {
        if (record.level == engine::LogLevel::Error &&
            record.message == "....texture load error, path:no_such_texture") {
            ++reports;
        }
    }
    EXPECT_EQ(reports, 2u);
}

TEST_F(ResourcesManagerTest, AnAudioClipIsLoadedUnderAudioAndCached) {
    const auto clip = Resources().LoadAudioClip("click");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.0f);
    EXPECT_EQ(Resources().LoadAudioClip("click"), clip);
}

TEST_F(ResourcesManagerTest, AMissingAudioClipIsReportedOnce) {
    engine::LogCapture log;
    EXPECT_EQ(Resources().LoadAudioClip("no_such_clip"), nullptr);
    EXPECT_EQ(Resources().LoadAudioClip("no_such_clip"), nullptr);
    // Just the manager's own message is counted, and it must come once for two requests, since the
    // empty clip is remembered.
    size_t reports = 0;
    for (const auto& record : log.Records()) {
        if (record.message == ">>>>> 获取音频错误no_such_clip") {
            EXPECT_EQ(record.level, engine::LogLevel::Error);
            ++reports;
        }
    }
    EXPECT_EQ(reports, 1u);
}

TEST_F(ResourcesManagerTest, AMissingMaterialIsEmptyAndCached) {
    engine::LogCapture log;
    EXPECT_EQ(Resources().LoadMaterial("no_such_material"), nullptr);
    // Compares the total number of records, so the second request may log nothing at all, whatever
    // the first one wrote.
    const size_t logged = log.Records().size();
    EXPECT_EQ(Resources().LoadMaterial("no_such_material"), nullptr);
    EXPECT_EQ(log.Records().size(), logged);
}

}  // namespace
}  // namespace Tezmo
