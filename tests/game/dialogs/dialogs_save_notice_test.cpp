#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>

#include "DialogKit.h"
#include "data/PlayerModuleCodec.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TempDirectory.h"
#include "game/system/RefereeSystem.h"
#include "third/LanguageManager.h"
#include "ui/widget/SaveNotice.h"

namespace Tezmo::dialogs_test {
namespace {

namespace fs = std::filesystem;

// Runs end with the result dialog, which banks each run's gold; the test reads what the
// player would see and what is on the disk.
class SaveNoticeTest : public DialogTest {
protected:
    void TearDown() override {
        RefereeSystem::Gold = 0;
        RefereeSystem::Wave = 0;
        DialogTest::TearDown();
    }

    void EndRun(int wave, int gold) {
        RefereeSystem::Wave = wave;
        RefereeSystem::Gold = gold;
        UI().OpenUI(UIType::BattleResultUI);
        Frames(5);
        UI().HideUI(UIType::BattleResultUI);
        Frames(5);
    }

    static const SaveNotice* Notice() { return UI().saveWatch().Notice(); }
    static bool NoticeSays(int textId) {
        const SaveNotice* notice = Notice();
        if (!notice || !notice->IsShowing() || notice->TextId() != textId) return false;
        const engine::Text* label = notice->_label.Get();
        return label && label->text() == LanguageManager::Instance().GetText(textId);
    }

    // The record as a new start of the game would read it from `directory`.
    static PlayerModule OnDisk(const fs::path& directory) {
        const engine::PrefsStore store(directory);
        return PlayerModuleCodec::Read(store.GetString("save")).record.value_or(PlayerModule{});
    }
};

TEST_F(SaveNoticeTest, EachTextOfTheNoticeIsInTheLanguageTable) {
    Boot();
    for (const int id : {SaveNotice::FailedTextId, SaveNotice::ResumedTextId}) {
        const std::string text = LanguageManager::Instance().GetText(id);
        EXPECT_FALSE(text.empty()) << id;
        EXPECT_EQ(text.find(std::to_string(id)), std::string::npos) << text;
    }
}

TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceKeptInMemoryAndWrittenWhenItCan) {
    engine::testing::TempDirectory data;
    Boot("main", data.Path());
    EndRun(3, 100);
    ASSERT_EQ(OnDisk(data.Path()).Coin, 100);
    EXPECT_EQ(Notice(), nullptr);  // nothing to tell while saves go through

    // Something takes the store's place: nothing can be renamed over it.
    const fs::path file = data.Path() / engine::PrefsStore::kFileName;
    fs::remove(file);
    fs::create_directories(file / "blocker");
    engine::LogCapture log;
    EndRun(5, 40);
    EXPECT_TRUE(NoticeSays(SaveNotice::FailedTextId));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save: the store cannot be written"));
    EXPECT_EQ(Player().Coin(), 140);

    RunFor(Notice()->showSeconds + 0.5f);
    EXPECT_FALSE(Notice()->IsShowing());
    EndRun(6, 60);  // fails again: not told again
    EXPECT_FALSE(Notice()->IsShowing());
    EXPECT_EQ(Player().Coin(), 200);

    fs::remove_all(file);
    EndRun(2, 1);
    EXPECT_TRUE(NoticeSays(SaveNotice::ResumedTextId));
    const PlayerModule stored = OnDisk(data.Path());
    EXPECT_EQ(stored.Coin, 201);
    EXPECT_EQ(stored.HistoryWave, 6);
}

// A data folder on a file system of its own, as small as the issue's: a tmpfs of 256 KiB
// where this machine lets the test mount one, otherwise a limit on the size of any file the
// process writes (which fails the store's writes the same way a full disk does).
class TinyDisk {
public:
    static constexpr std::uintmax_t kBytes = 256u << 10;

    explicit TinyDisk(const fs::path& mountPoint) : _path(mountPoint) {
        fs::create_directories(_path);
        if (::mount("tezmo-test", _path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=256k,mode=0755") == 0) {
            _mounted = true;
            return;
        }
        _why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        if (::getrlimit(RLIMIT_FSIZE, &_limit) == 0 && _limit.rlim_max == RLIM_INFINITY) {
            _limited = true;
            _previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        } else {
            _why += "; and no file-size limit can be set";
        }
    }
    ~TinyDisk() {
        Free();
        if (_mounted) ::umount2(_path.c_str(), MNT_DETACH);
        if (_limited) std::signal(SIGXFSZ, _previousSignal);
    }

    bool Usable() const { return _mounted || _limited; }
    const std::string& WhyNot() const { return _why; }
    const fs::path& Path() const { return _path; }

    // Fills what is left of the disk (or lowers the file-size limit below the store's size).
    bool Fill() {
        if (_limited) {
            rlimit low = _limit;
            low.rlim_cur = 64;
            return ::setrlimit(RLIMIT_FSIZE, &low) == 0;
        }
        std::ofstream filler(_path / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) {
        }
        filler.close();
        // A byte at a time for the last partial block.
        std::ofstream tail(_path / "filler-tail", std::ios::binary);
        while (tail.put('f') && tail.flush()) {
        }
        return fs::space(_path).available == 0;
    }
    void Free() {
        if (_limited) ::setrlimit(RLIMIT_FSIZE, &_limit);
        std::error_code ec;
        fs::remove(_path / "filler", ec);
        fs::remove(_path / "filler-tail", ec);
    }

private:
    fs::path _path;
    bool _mounted = false;
    bool _limited = false;
    rlimit _limit{};
    void (*_previousSignal)(int) = SIG_DFL;
    std::string _why;
};

TEST_F(SaveNoticeTest, OnAFullDiskNothingEarnedIsLostAndSavesResumeWhenSpaceReturns) {
    engine::testing::TempDirectory root;
    TinyDisk disk(root.Path() / "disk");
    if (!disk.Usable()) GTEST_SKIP() << disk.WhyNot();
    Boot("main", disk.Path());

    int earned = 0;
    for (int run = 1; run <= 5; ++run) {
        EndRun(run, 100 * run);
        earned += 100 * run;
    }
    ASSERT_EQ(OnDisk(disk.Path()).Coin, earned);

    ASSERT_TRUE(disk.Fill());
    engine::LogCapture log;
    for (int run = 6; run <= 10; ++run) {
        EndRun(run, 100 * run);
        earned += 100 * run;
    }
    EXPECT_TRUE(NoticeSays(SaveNotice::FailedTextId));
    EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, true);
    EXPECT_EQ(Player().Coin(), earned);
    disk.Free();
    // Nothing of what was on the disk before it filled is lost.
    EXPECT_EQ(OnDisk(disk.Path()).Coin, 1500);

    EndRun(11, 7);
    earned += 7;
    EXPECT_TRUE(NoticeSays(SaveNotice::ResumedTextId));
    const PlayerModule stored = OnDisk(disk.Path());
    EXPECT_EQ(stored.Coin, earned);
    EXPECT_EQ(stored.HistoryWave, 11);
}

}  // namespace
}  // namespace Tezmo::dialogs_test
