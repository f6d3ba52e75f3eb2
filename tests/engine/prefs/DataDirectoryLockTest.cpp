#include "engine/prefs/DataDirectoryLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/prefs/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataDirectoryLock, ASecondHolderOfTheSameDirectoryIsTurnedAway) {
    testing::TempDirectory dir;
    std::optional<DataDirectoryLock> first(std::in_place, dir.Path() / "data");
    ASSERT_FALSE(first->Busy());
    EXPECT_TRUE(first->Problem().empty()) << first->Problem();
    {
        const DataDirectoryLock second(dir.Path() / "data");
        EXPECT_TRUE(second.Busy());
        EXPECT_NE(second.Problem().find(DataDirectoryLock::kFileName), std::string::npos);
    }
    const DataDirectoryLock elsewhere(dir.Path() / "other");
    EXPECT_FALSE(elsewhere.Busy());
    first.reset();
    const DataDirectoryLock afterwards(dir.Path() / "data");
    EXPECT_FALSE(afterwards.Busy());
    EXPECT_TRUE(afterwards.Problem().empty());
}

TEST(DataDirectoryLock, ADirectoryThatTakesNoLockIsNotCalledBusy) {
    testing::TempDirectory dir;
    fs::create_directories(dir.Path() / DataDirectoryLock::kFileName / "inside");
    const DataDirectoryLock lock(dir.Path());
    EXPECT_FALSE(lock.Busy());
    EXPECT_FALSE(lock.Problem().empty());
}

}  // namespace
}  // namespace engine
