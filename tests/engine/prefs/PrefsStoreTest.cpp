#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/prefs/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as given, and the stream closes on return, so a store opened
// next sees the whole text.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Only the start of the name is matched, since the tests do not rely on what follows it. The order
// of the result is that of the directory iterator, which is unspecified.
std::vector<fs::path> BrokenCopies(const fs::path& directory) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (name.rfind(std::string(PrefsStore::kFileName) + ".broken-", 0) == 0) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    testing::TempDirectory _dir;
};

TEST_F(PrefsStoreTest, AbsentKeysGiveTheDefaultsAndNothingIsWrittenUntilASet) {
    PrefsStore store(_dir.Path());
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    EXPECT_EQ(store.GetString("name"), "");
    EXPECT_EQ(store.GetString("name", "anon"), "anon");
    // Neither opening the store nor reading from it creates the file.
    EXPECT_FALSE(fs::exists(store.File()));
}

TEST_F(PrefsStoreTest, ValuesSurviveReopening) {
    {
        PrefsStore store(_dir.Path());
        ASSERT_TRUE(store.SetInt("max", INT_MAX));
        ASSERT_TRUE(store.SetInt("min", INT_MIN));
        ASSERT_TRUE(store.SetString("text", "quote \" newline \n tab \t 中文"));
        // The empty string is a key like any other.
        ASSERT_TRUE(store.SetString("", "empty key"));
        ASSERT_TRUE(store.SetString("blank", ""));
    }
    PrefsStore reopened(_dir.Path());
    EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
    EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
    EXPECT_EQ(reopened.GetString("text"), "quote \" newline \n tab \t 中文");
    EXPECT_EQ(reopened.GetString(""), "empty key");
    EXPECT_TRUE(reopened.HasKey("blank"));
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(reopened.GetString("blank", "default"), "");
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(DurableFile::TemporaryFor(reopened.File())));
}

TEST_F(PrefsStoreTest, AReadOfTheOtherTypeGivesTheDefault) {
    PrefsStore store(_dir.Path());
    store.SetString("word", "12");
    store.SetInt("number", 12);
    EXPECT_TRUE(store.HasKey("word"));
    // The text "12" is not converted to a number, nor the number 12 to text, although the key
    // exists.
    EXPECT_EQ(store.GetInt("word", -1), -1);
    EXPECT_EQ(store.GetString("number", "none"), "none");

    store.SetInt("word", 5);  // a set replaces the value and its type
    EXPECT_EQ(store.GetInt("word", -1), 5);
    EXPECT_EQ(store.GetString("word", "none"), "none");
}

TEST_F(PrefsStoreTest, DeletionsAreDurable) {
    {
        PrefsStore store(_dir.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.DeleteKey("a"));
        // Deleting a key that is not there counts as success.
        EXPECT_TRUE(store.DeleteKey("never there"));
        EXPECT_FALSE(store.HasKey("a"));
    }
    {
        PrefsStore store(_dir.Path());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        ASSERT_TRUE(store.DeleteAll());
        EXPECT_FALSE(store.HasKey("b"));
    }
    PrefsStore store(_dir.Path());
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(PrefsStoreTest, TheFileIsAJsonObjectOfTheValues) {
    PrefsStore store(_dir.Path());
    store.SetInt("n", 3);
    store.SetString("s", "x");
    const auto text = Paths::ReadFile(store.File());
    ASSERT_TRUE(text);
    // Comparing parsed values leaves key order and spacing in the file open.
    EXPECT_EQ(nlohmann::json::parse(*text), nlohmann::json({{"n", 3}, {"s", "x"}}));
}

// The parameter is the raw content of the file before the store is opened. One bad value condemns
// the whole file.
class BrokenStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    testing::TempDirectory _dir;
};

TEST_P(BrokenStoreTest, IsKeptAsideAndTheStoreStartsEmpty) {
    const fs::path file = _dir.Path() / PrefsStore::kFileName;
    WriteText(file, GetParam());
    LogCapture log;

    PrefsStore store(_dir.Path());

    EXPECT_FALSE(store.HasKey("a"));
    // The file is moved rather than copied, which leaves the normal name free for the next save.
    EXPECT_FALSE(fs::exists(file));
    const auto copies = BrokenCopies(_dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    // The copy holds the original bytes, so nothing the player had is lost by the fresh start.
    EXPECT_EQ(Paths::ReadFile(copies[0]), GetParam());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept aside as " + copies[0].filename().string()));

    ASSERT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(PrefsStore(_dir.Path()).GetInt("a"), 1);
}

INSTANTIATE_TEST_SUITE_P(Contents, BrokenStoreTest,
                         ::testing::Values("", "not json", "{\"a\":1", "{\"a\":1}trailing", "[1,2]",
                                           "7", std::string("{\"a\":\"\xff\"}"),
                                           "{\"GetBannerCount\":1e999}", "{\"a\":-1e999}",
                                           std::string(3, '\0'), std::string(100000, '[')));

// A value of another type under one key: that key alone is dropped, the others stay, and the
// file as it was is copied aside once.
class OddValueTest : public ::testing::TestWithParam<std::string> {
protected:
    testing::TempDirectory _dir;
};

TEST_P(OddValueTest, DropsThatKeyAloneAndKeepsACopyOfTheFile) {
    const fs::path file = _dir.Path() / PrefsStore::kFileName;
    const std::string text = "{\"save\":\"{\\\"Coin\\\":900}\",\"odd\":" + GetParam() +
                             ",\"First\":1,\"other\":" + GetParam() + "}";
    WriteText(file, text);
    LogCapture log;

    PrefsStore store(_dir.Path());

    EXPECT_FALSE(store.HasKey("odd"));
    EXPECT_FALSE(store.HasKey("other"));
    EXPECT_EQ(store.GetString("save"), "{\"Coin\":900}");
    EXPECT_EQ(store.GetInt("First"), 1);
    EXPECT_EQ(Paths::ReadFile(file), text);  // nothing is written until a change
    const auto copies = BrokenCopies(_dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Paths::ReadFile(copies[0]), text);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"odd\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"other\""));

    ASSERT_TRUE(store.SetInt("a", 1));
    PrefsStore reopened(_dir.Path());
    EXPECT_EQ(reopened.GetString("save"), "{\"Coin\":900}");
    EXPECT_FALSE(reopened.HasKey("odd"));
    EXPECT_EQ(BrokenCopies(_dir.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Values, OddValueTest,
                         ::testing::Values("1.5", "true", "null", "{}", "[1]", "{\"x\":[{}]}",
                                           "2147483648", "-2147483649", "1e300",
                                           "18446744073709551615"));

class OddFileTest : public PrefsStoreTest {};

TEST_F(OddFileTest, AFifoInPlaceOfTheFileIsKeptAsideWithoutWaiting) {
    const fs::path file = _dir.Path() / PrefsStore::kFileName;
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    LogCapture log;
    PrefsStore store(_dir.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a regular file"));
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(PrefsStore(_dir.Path()).GetInt("a"), 1);
}

TEST_F(OddFileTest, ALinkToADeviceIsNeverRead) {
    const fs::path file = _dir.Path() / PrefsStore::kFileName;
    fs::create_symlink("/dev/zero", file);
    LogCapture log;
    PrefsStore store(_dir.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a regular file"));
    ASSERT_TRUE(store.SetInt("a", 1));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
}

TEST_F(OddFileTest, AFileLargerThanTheLimitIsKeptAside) {
    const fs::path file = _dir.Path() / PrefsStore::kFileName;
    WriteText(file, "{\"a\":\"" + std::string(PrefsStore::kMaxFileBytes, 'x') + "\"}");
    LogCapture log;
    PrefsStore store(_dir.Path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "larger than"));
    EXPECT_EQ(BrokenCopies(_dir.Path()).size(), 1u);
}

TEST_F(OddFileTest, AStaleTemporaryDirectoryDoesNotStopTheWrites) {
    PrefsStore store(_dir.Path());
    const fs::path stale = DurableFile::TemporaryFor(store.File());
    fs::create_directories(stale / "inside");
    ASSERT_TRUE(store.SetInt("a", 1));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(PrefsStore(_dir.Path()).GetInt("a"), 1);
}

// The two files are set aside in quick succession, and the second must not overwrite the first.
TEST_F(PrefsStoreTest, EachBrokenFileGetsItsOwnCopy) {
    const fs::path file = _dir.Path() / PrefsStore::kFileName;
    WriteText(file, "first");
    PrefsStore first(_dir.Path());
    WriteText(file, "second");
    PrefsStore second(_dir.Path());
    const auto copies = BrokenCopies(_dir.Path());
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(Paths::ReadFile(copies[0]), Paths::ReadFile(copies[1]));
}

TEST_F(PrefsStoreTest, TextThatIsNotUtf8IsRefused) {
    PrefsStore store(_dir.Path());
    store.SetString("kept", "yes");
    LogCapture log;
    // 0xc3 opens a two-byte sequence, but 0x28 is not a continuation byte. Keys are held to the
    // same rule as values, as the next call shows.
    EXPECT_FALSE(store.SetString("bad", "\xc3\x28"));
    EXPECT_FALSE(store.SetInt("\xff", 1));
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // The refused calls leave what was saved earlier intact.
    EXPECT_EQ(PrefsStore(_dir.Path()).GetString("kept"), "yes");
}

TEST_F(PrefsStoreTest, AFailedWriteIsReportedAndTheNextOneCatchesUp) {
    PrefsStore store(_dir.Path());
    const fs::path blocker = store.File();
    fs::create_directories(blocker / "inside");  // nothing can be renamed over it
    {
        LogCapture log;
        EXPECT_FALSE(store.SetInt("a", 1));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs: cannot save"));
    }
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Saved());
    EXPECT_FALSE(fs::is_regular_file(store.File()));

    fs::remove_all(blocker);
    ASSERT_TRUE(store.SetInt("b", 2));
    PrefsStore reopened(_dir.Path());
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetInt("b"), 2);
}

TEST_F(PrefsStoreTest, EveryWriteReplacesTheFileAsAWhole) {
    PrefsStore store(_dir.Path());
    store.SetInt("a", 1);
    struct stat before {};
    ASSERT_EQ(::stat(store.File().c_str(), &before), 0);
    store.SetInt("a", 2);
    struct stat after {};
    ASSERT_EQ(::stat(store.File().c_str(), &after), 0);
    // Both files exist at the moment of the rename, so they cannot share an inode number; an equal
    // number would mean the old file was rewritten.
    EXPECT_NE(before.st_ino, after.st_ino);  // renamed over, never written in place
}

TEST_F(PrefsStoreTest, MissingDirectoriesAreCreated) {
    // Neither level exists yet, so both have to be made.
    const fs::path nested = _dir.Path() / "a" / "b";
    PrefsStore store(nested);
    ASSERT_TRUE(store.SetInt("k", 4));
    EXPECT_TRUE(fs::exists(nested / PrefsStore::kFileName));
}

TEST_F(PrefsStoreTest, ADataFolderThatIsAPlainFileFailsEveryWriteAndSaysSo) {
    const fs::path notADirectory = _dir.Path() / "data";
    WriteText(notADirectory, "x");
    LogCapture log;
    PrefsStore store(notADirectory);
    std::vector<bool> told;
    store.SetSaveListener([&told](bool saved) { told.push_back(saved); });

    EXPECT_FALSE(store.SetInt("a", 1));
    EXPECT_FALSE(store.SetInt("a", 2));
    EXPECT_FALSE(store.Saved());
    EXPECT_EQ(store.GetInt("a"), 2);
    EXPECT_EQ(told, std::vector<bool>{false});  // told once, not at each write
    EXPECT_GE(log.Count(LogLevel::Error), 2u);
}

TEST_F(PrefsStoreTest, TheListenerHearsWhenWritesFailAndWhenTheyResume) {
    PrefsStore store(_dir.Path());
    std::vector<bool> told;
    store.SetSaveListener([&told](bool saved) { told.push_back(saved); });
    ASSERT_TRUE(store.SetInt("a", 1));
    fs::remove(store.File());
    fs::create_directories(store.File() / "inside");  // nothing can be renamed over it
    EXPECT_FALSE(store.SetInt("b", 2));
    EXPECT_FALSE(store.SetInt("c", 3));
    fs::remove_all(store.File());
    EXPECT_TRUE(store.SetInt("d", 4));
    EXPECT_TRUE(store.SetInt("e", 5));
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    PrefsStore reopened(_dir.Path());
    for (const char* key : {"a", "b", "c", "d", "e"})
        EXPECT_TRUE(reopened.HasKey(key)) << key;
}

TEST_F(PrefsStoreTest, ATransactionIsOneWriteAtItsCommit) {
    PrefsStore store(_dir.Path());
    ASSERT_TRUE(store.SetInt("coins", 500));
    struct stat before {};
    ASSERT_EQ(::stat(store.File().c_str(), &before), 0);
    {
        PrefsTransaction transaction(store);
        EXPECT_TRUE(store.SetInt("coins", 200));
        EXPECT_TRUE(store.SetString("upgrade", "3"));
        EXPECT_EQ(store.GetInt("coins"), 200);  // readers see the change at once
        struct stat during {};
        ASSERT_EQ(::stat(store.File().c_str(), &during), 0);
        EXPECT_EQ(during.st_ino, before.st_ino);  // nothing written yet
        EXPECT_FALSE(PrefsStore(_dir.Path()).HasKey("upgrade"));
        EXPECT_TRUE(transaction.Commit());
    }
    PrefsStore reopened(_dir.Path());
    EXPECT_EQ(reopened.GetInt("coins"), 200);
    EXPECT_EQ(reopened.GetString("upgrade"), "3");
}

TEST_F(PrefsStoreTest, NestedTransactionsWriteOnceAtTheOutermostEnd) {
    PrefsStore store(_dir.Path());
    {
        PrefsTransaction outer(store);
        {
            PrefsTransaction inner(store);
            store.SetInt("a", 1);
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_FALSE(fs::exists(store.File()));
        store.SetInt("b", 2);
    }  // ends without Commit: commits
    PrefsStore reopened(_dir.Path());
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetInt("b"), 2);
}

TEST_F(PrefsStoreTest, AnEmptyTransactionWritesNothing) {
    PrefsStore store(_dir.Path());
    PrefsTransaction transaction(store);
    EXPECT_TRUE(transaction.Commit());
    EXPECT_FALSE(fs::exists(store.File()));
}

TEST_F(PrefsStoreTest, AFailedCommitKeepsTheValuesForTheNextWrite) {
    PrefsStore store(_dir.Path());
    fs::create_directories(store.File() / "inside");
    {
        PrefsTransaction transaction(store);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        EXPECT_FALSE(transaction.Commit());
    }
    fs::remove_all(store.File());
    ASSERT_TRUE(store.SetInt("c", 3));
    PrefsStore reopened(_dir.Path());
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetInt("b"), 2);
}

// PlayerPrefs is used through static calls on one current store. Opening another directory
// switches that store, and going back to the first finds its value again because it was saved
// there.
TEST_F(PrefsStoreTest, PlayerPrefsServesTheStoreOpenedLast) {
    testing::TempDirectory other;
    PlayerPrefs::Open(_dir.Path());
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::Open(other.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::SetString("s", "v");
    EXPECT_EQ(PlayerPrefs::GetString("s"), "v");
    EXPECT_EQ(PlayerPrefs::Store().File(), other.Path() / PrefsStore::kFileName);
    PlayerPrefs::Open(_dir.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_TRUE(PlayerPrefs::DeleteKey("k"));
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(PrefsStore(_dir.Path()).HasKey("k"));
}

}  // namespace
}  // namespace engine
