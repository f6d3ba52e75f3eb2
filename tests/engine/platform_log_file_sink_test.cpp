#include "engine/platform/LogFileSink.h"

#include <gtest/gtest.h>
#include <spdlog/logger.h>
#include <sys/mount.h>

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::uintmax_t LogBytes(const fs::path& directory, size_t& files) {
    std::uintmax_t total = 0;
    files = 0;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().rfind("tezmo", 0) != 0) continue;
        ++files;
        total += entry.file_size();
    }
    return total;
}

TEST(LogFileSinkTest, RotatesThroughAFewBoundedFiles) {
    testing::TempDirectory dir;
    auto sink = std::make_shared<LogFileSink>(dir.Path() / "tezmo.log");
    spdlog::logger logger("log-file-sink-test", sink);
    const std::string line(200, 'x');
    for (int i = 0; i < 40000; ++i)  // about 8 MB
        logger.info("{} {}", i, line);
    logger.flush();

    size_t files = 0;
    const std::uintmax_t bytes = LogBytes(dir.Path(), files);
    EXPECT_EQ(files, LogFileSink::kFiles);
    EXPECT_LE(bytes, LogFileSink::kFiles * LogFileSink::kFileBytes);
    EXPECT_GT(bytes, (LogFileSink::kFiles - 1) * LogFileSink::kFileBytes);
    EXPECT_EQ(sink->DroppedLines(), 0u);
}

TEST(LogFileSinkTest, OnANearlyFullDiskTheLogGivesWayToTheSave) {
    testing::TempDirectory dir;
    const fs::path disk = dir.Path() / "disk";
    fs::create_directories(disk);
    if (::mount("tezmo-test", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    {
        auto sink = std::make_shared<LogFileSink>(disk / "tezmo.log");
        spdlog::logger logger("log-file-sink-full", sink);
        const std::string line(200, 'x');
        for (int i = 0; i < 5000; ++i)  // about 1 MB, four times the disk
            logger.info("{} {}", i, line);
        logger.flush();
        EXPECT_GT(sink->DroppedLines(), 0u);

        PrefsStore store(disk);
        EXPECT_TRUE(store.SetString("save", std::string(10000, 's')));
    }
    ::umount2(disk.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace engine
