#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/backend/FontLocator.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "prefs/TempDirectory.h"

namespace {

constexpr const char* kInstalled = "WenQuanYi Micro Hei";

class FontLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.Path().empty());
        // The probe has no memo path, so this check leaves the directory empty for the test
        // itself.
        engine::FontLocator probe("");
        const auto face = probe.Find(kInstalled);
        // A missing family can still yield a face, because fontconfig offers a close one. Only the
        // family name shows that the font is really there.
        if (!face || face->family != kInstalled) GTEST_SKIP() << kInstalled << " is not installed";
    }

    // The cache subdirectory does not exist at first, so a locator has to create it before it can
    // write.
    std::filesystem::path Memo() const { return dir.Path() / "cache" / "fonts.json"; }

    static engine::FontLocator::Face Installed() {
        engine::FontLocator probe("");
        return probe.Find(kInstalled).value();
    }

    // A memo that names `file` for `family` with the stamp the file has now.
    void WriteMemo(const std::string& family, const std::filesystem::path& file,
                   int index = 0) const {
        const auto modified = std::filesystem::last_write_time(file).time_since_epoch().count();
        const nlohmann::json memo = {{"faces",
                                      {{family,
                                        {{"file", file.string()},
                                         {"index", index},
                                         {"size", std::filesystem::file_size(file)},
                                         {"modified", static_cast<int64_t>(modified)}}}}}};
        std::filesystem::create_directories(Memo().parent_path());
        std::ofstream(Memo()) << memo.dump();
    }

    engine::testing::TempDirectory dir;
};

TEST_F(FontLocatorTest, ALaterRunFindsTheFamilyWithoutFontconfig) {
    engine::FontLocator first(Memo());
    const auto found = first.Find(kInstalled);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(first.FontconfigQueries(), 1u);
    // Checked while first is still alive, so the memo must be written during Find and not left to
    // the destructor.
    ASSERT_TRUE(std::filesystem::exists(Memo()));

    engine::FontLocator later(Memo());
    const auto recalled = later.Find(kInstalled);
    ASSERT_TRUE(recalled.has_value());
    EXPECT_EQ(later.FontconfigQueries(), 0u);
    EXPECT_EQ(recalled->file, found->file);
    EXPECT_EQ(recalled->index, found->index);
    EXPECT_EQ(recalled->family, kInstalled);
}

TEST_F(FontLocatorTest, AFontFileThatChangedOrWentAwayIsAskedForAgain) {
    struct Case {
        const char* name;
        void (*change)(const std::filesystem::path&);
        bool recalled;
    };
    const Case cases[] = {
        {"unchanged", [](const std::filesystem::path&) {}, true},
        {"grown", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::app) << "x"; },
         false},
        {"removed", [](const std::filesystem::path& f) { std::filesystem::remove(f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of a real font: a remembered face is trusted only when it works.
        const std::filesystem::path font = dir.Path() / "stand-in.ttc";
        std::filesystem::copy_file(Installed().file, font,
                                   std::filesystem::copy_options::overwrite_existing);
        WriteMemo("Stand In Family", font, Installed().index);
        c.change(font);

        engine::LogCapture log;
        engine::FontLocator locator(Memo());
        const auto face = locator.Find("Stand In Family");
        ASSERT_TRUE(face.has_value());
        EXPECT_EQ(face->file == font, c.recalled);
        EXPECT_EQ(locator.FontconfigQueries(), c.recalled ? 0u : 1u);
        // fontconfig has no such family and offers a close one, which is said.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Stand In Family"), !c.recalled);
    }
}

TEST_F(FontLocatorTest, ARememberedFaceThatDoesNotWorkIsLookedUpAfreshAndRewritten) {
    const std::filesystem::path notAFont = dir.Path() / "not-a-font.ttf";
    std::ofstream(notAFont) << "not really a font";
    struct Case {
        const char* name;
        std::filesystem::path file;
        int index;
    };
    const Case cases[] = {
        {"a face index the file does not have", Installed().file, 99},
        {"a file that is no font", notAFont, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteMemo(kInstalled, c.file, c.index);
        engine::LogCapture log;
        engine::FontLocator locator(Memo());
        const auto face = locator.Find(kInstalled);
        ASSERT_TRUE(face.has_value());
        EXPECT_EQ(locator.FontconfigQueries(), 1u);
        EXPECT_EQ(face->file, Installed().file);
        EXPECT_EQ(face->index, Installed().index);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not work"));

        engine::FontLocator later(Memo());
        const auto recalled = later.Find(kInstalled);
        ASSERT_TRUE(recalled.has_value());
        EXPECT_EQ(later.FontconfigQueries(), 0u) << "the memo was rewritten";
        EXPECT_EQ(recalled->index, Installed().index);
    }
}

TEST_F(FontLocatorTest, AMemoThatIsNotAFileIsNotWaitedFor) {
    std::filesystem::create_directories(Memo().parent_path());
    ASSERT_EQ(::mkfifo(Memo().c_str(), 0600), 0);
    engine::FontLocator locator(Memo());
    ASSERT_TRUE(locator.Find(kInstalled).has_value());
    EXPECT_EQ(locator.FontconfigQueries(), 1u);
}

TEST_F(FontLocatorTest, OnlyExactMatchesAreRemembered) {
    engine::LogCapture log;
    for (int run = 0; run < 2; ++run) {
        // The second locator must query again, which shows that the substitute was not stored for
        // the requested name.
        engine::FontLocator locator(Memo());
        const auto fallback = locator.Find("No Such Family 1234");
        ASSERT_TRUE(fallback.has_value());
        EXPECT_NE(fallback->family, "No Such Family 1234");
        EXPECT_EQ(locator.FontconfigQueries(), 1u) << "run " << run;
        locator.Find("No Such Family 1234");
        EXPECT_EQ(locator.FontconfigQueries(), 1u) << "answers are kept within a run";
    }
    EXPECT_FALSE(std::filesystem::exists(Memo()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Such Family 1234"));
}

TEST_F(FontLocatorTest, AnUnreadableMemoIsReplaced) {
    // The four memos fail at different depths: the syntax, the type of faces, the type of file,
    // and the range of index.
    const char* memos[] = {
        "not json at all",
        R"({"faces": []})",
        R"({"faces": {"WenQuanYi Micro Hei": {"file": 7, "index": 0, "size": 1, "modified": 1}}})",
        R"({"faces": {"WenQuanYi Micro Hei": {"file": "/x", "index": -1, "size": 1, "modified": 1}}})",
    };
    for (const char* memo : memos) {
        SCOPED_TRACE(memo);
        std::filesystem::create_directories(Memo().parent_path());
        std::ofstream(Memo(), std::ios::trunc) << memo;
        engine::FontLocator locator(Memo());
        ASSERT_TRUE(locator.Find(kInstalled).has_value());
        EXPECT_EQ(locator.FontconfigQueries(), 1u);

        engine::FontLocator later(Memo());
        ASSERT_TRUE(later.Find(kInstalled).has_value());
        EXPECT_EQ(later.FontconfigQueries(), 0u) << "the memo was written anew";
    }
}

TEST_F(FontLocatorTest, WithoutAMemoFileNothingIsWritten) {
    engine::FontLocator locator(std::filesystem::path{});
    ASSERT_TRUE(locator.Find(kInstalled).has_value());
    EXPECT_EQ(locator.FontconfigQueries(), 1u);
    // An empty directory also means that no cache folder was created.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// Uses no fixture, so it runs even where the font is not installed.
TEST(FontLocatorMemo, LivesInTheCacheDirectory) {
    EXPECT_EQ(engine::FontLocator::DefaultMemoFile(),
              engine::Paths::CacheDirectory() / "fonts.json");
}

}  // namespace
