#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/PlayerModuleCodec.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TempDirectory.h"
#include "tools/KillTarget.h"

// POSIX leaves this declaration to the program; handing it to posix_spawn gives the child the
// test's own environment.
extern char** environ;

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr size_t kPaddingSize = killtarget::kPaddingSize;

// The writer tool as a child process whose standard output the test reads.
class WriterProcess {
public:
    explicit WriterProcess(const std::filesystem::path& directory)
        : WriterProcess("prefs_writer", directory, {}) {}
    WriterProcess(const std::string& name, const std::filesystem::path& directory,
                  const std::vector<std::string>& extra) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        _output = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        const std::string tool = std::string(TEZMO_TEST_TOOLS_DIR) + "/" + name;
        std::vector<std::string> args{tool, directory.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            _pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
    }
    ~WriterProcess() {
        Kill();
        if (_output >= 0) ::close(_output);
    }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    bool Started() const { return _pid > 0 && _output >= 0; }

    // Reads acknowledgements until `deadline`, or until `stopAtFirst` and one has come.
    void ReadUntil(Clock::time_point deadline, bool stopAtFirst) {
        while (Clock::now() < deadline && !(stopAtFirst && !_acks.empty())) {
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
            pollfd fd{_output, POLLIN, 0};
            // The time left is cut to whole milliseconds, so 0.4 ms would become a timeout of 0
            // and the loop would spin; adding 1 makes it wait. A timeout or an interrupted poll
            // goes back to the deadline check.
            if (::poll(&fd, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
            if (!ReadSome()) return;
        }
    }

    // Kills with SIGKILL, reaps, and collects what was acknowledged before the kill.
    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        // Numbers written just before the kill may still sit in the pipe. If 5 was reported but
        // only 3 read, a stored 5 would wrongly exceed the limit of 3 + 1.
        while (ReadSome()) {
        }
    }

    // The last number the writer reported as written, or 0.
    int LastAck() const { return _acks.empty() ? 0 : _acks.back(); }
    size_t AckCount() const { return _acks.size(); }

private:
    // Blocks when the pipe is empty and still has a writer, so callers either poll first or have
    // already reaped the child. Returns false at end of file or on an error.
    bool ReadSome() {
        char buffer[4096];
        const ssize_t n = ::read(_output, buffer, sizeof buffer);
        if (n <= 0) return false;
        _pending.append(buffer, static_cast<size_t>(n));
        // A read can end in the middle of a line: "12\n1" yields 12 and leaves "1" waiting for the
        // rest.
        for (size_t end; (end = _pending.find('\n')) != std::string::npos;) {
            _acks.push_back(std::stoi(_pending.substr(0, end)));
            _pending.erase(0, end + 1);
        }
        return true;
    }

    pid_t _pid = -1;
    int _output = -1;
    std::string _pending;
    std::vector<int> _acks;
};

// Lets the writer run for a random moment, then kills it; every fourth kill may hit the
// start-up (the first open and the padding write).
void KillAtRandom(WriterProcess& writer, int iteration, std::mt19937& random) {
    std::uniform_int_distribution<int> delayMs(0, 20);
    if (iteration % 4 != 0) writer.ReadUntil(Clock::now() + std::chrono::seconds(10), true);
    writer.ReadUntil(Clock::now() + milliseconds(delayMs(random)), false);
    writer.Kill();
}

TEST(PrefsKillTest, AWriterKilledAtRandomMomentsNeverLeavesATornOrOlderStore) {
    constexpr int kIterations = 40;
    testing::TempDirectory dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int durable = 0;  // what the store held after the previous kill
    size_t acks = 0;
    for (int i = 0; i < kIterations; ++i) {
        WriterProcess writer(dir.Path());
        ASSERT_TRUE(writer.Started());
        KillAtRandom(writer, i, random);
        acks += writer.AckCount();

        LogCapture log;
        PrefsStore store(dir.Path());
        ASSERT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u)
            << "torn store after kill " << i;
        const int counter = store.GetInt("counter", 0);
        const int floor = std::max(durable, writer.LastAck());
        ASSERT_GE(counter, floor) << "a completed write was lost at kill " << i;
        ASSERT_LE(counter, floor + 1) << "kill " << i;
        if (counter > 0) {
            ASSERT_EQ(store.GetString("padding").size(), kPaddingSize);
        }
        durable = counter;
    }
    EXPECT_GT(acks, 0u);
    EXPECT_GT(durable, 0);
}

// The player record after a kill: the two values one purchase or banking changes together
// must still match, and no completed one may be lost.
struct RecordKillCase {
    const char* mode;
    // How many purchases or bankings the record shows, or -1 when it holds half of one.
    int (*Completed)(const Tezmo::PlayerModule& record);
};

int Purchases(const Tezmo::PlayerModule& record) {
    constexpr int kStartCoins = 100000000;  // as tests/tools/save_writer.cpp starts
    if (record.Coin == 0 && record.UpgradeId == 0) return 0;
    return kStartCoins - record.Coin == record.UpgradeId ? record.UpgradeId : -1;
}

int Bankings(const Tezmo::PlayerModule& record) {
    return record.Coin == record.HistoryWave ? record.HistoryWave : -1;
}

class RecordKillTest : public ::testing::TestWithParam<RecordKillCase> {};

TEST_P(RecordKillTest, AKillNeverLeavesHalfAChangeOrLosesACompletedOne) {
    constexpr int kIterations = 40;
    testing::TempDirectory dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int durable = 0;
    int halfDone = 0;
    size_t acks = 0;
    for (int i = 0; i < kIterations; ++i) {
        WriterProcess writer("save_writer", dir.Path(), {GetParam().mode});
        ASSERT_TRUE(writer.Started());
        KillAtRandom(writer, i, random);
        acks += writer.AckCount();

        LogCapture log;
        PrefsStore store(dir.Path());
        ASSERT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u)
            << "torn store after kill " << i;
        const auto read = Tezmo::PlayerModuleCodec::Read(store.GetString("save"));
        ASSERT_FALSE(read.Failed()) << read.error;
        const int completed = GetParam().Completed(read.record.value_or(Tezmo::PlayerModule{}));
        if (completed < 0) {
            ++halfDone;
            break;
        }
        ASSERT_GE(completed, durable + writer.LastAck()) << "a completed change was lost";
        ASSERT_LE(completed, durable + writer.LastAck() + 1) << "kill " << i;
        durable = completed;
    }
    EXPECT_EQ(halfDone, 0);
    EXPECT_GT(acks, 0u);
    EXPECT_GT(durable, 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, RecordKillTest,
                         ::testing::Values(RecordKillCase{"purchase", &Purchases},
                                           RecordKillCase{"bank", &Bankings}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace engine
