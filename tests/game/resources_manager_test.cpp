#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "third/ResourcesManager.h"

namespace Tezmo {
namespace {

class ResourcesManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Resources().OnRelease(); }
    void TearDown() override { Resources().OnRelease(); }
    static ResourcesManager& Resources() { return ResourcesManager::Instance(); }
};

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
    EXPECT_EQ(Resources().LoadPrefab("view/LoadingUI"), first);
}

TEST_F(ResourcesManagerTest, EffectsAreLookedUpUnderTheirOwnFolder) {
    engine::LogCapture log;
    EXPECT_NE(Resources().LoadPrefab("test/pool_item"), nullptr);
    EXPECT_EQ(Resources().LoadEffect("test/pool_item"), nullptr);
    EXPECT_TRUE(log.Contains("Effect/test/pool_item"));
}

TEST_F(ResourcesManagerTest, AMissingTemplateIsReportedOnceAndStaysEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(Resources().LoadPrefab("test/never_made"), nullptr);
    const size_t errors = log.Count(engine::LogLevel::Error);
    EXPECT_GE(errors, 1u);
    EXPECT_EQ(Resources().LoadPrefab("test/never_made"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errors);

    // Emptying the caches makes the next request look again.
    Resources().OnRelease();
    EXPECT_EQ(Resources().LoadPrefab("test/never_made"), nullptr);
    EXPECT_GT(log.Count(engine::LogLevel::Error), errors);
}

}  // namespace
}  // namespace Tezmo
