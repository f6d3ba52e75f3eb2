/*
 * Kills a writer process with SIGKILL at random moments, again and again on one directory, and
 * reopens the store after each kill to see that it loads without complaint and holds the right
 * count. The child's output is read through a pipe as one number per line, each standing for a
 * finished write. The last number read and the counter found after the previous kill together give
 * the lowest value the store may now hold.
 */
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

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TempDirectory.h"

// POSIX leaves this declaration to the program; handing it to posix_spawn gives the child the
// test's own environment.
extern char** environ;

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr size_t kPaddingSize = 64 * 1024;  // as tests/tools/prefs_writer.cpp writes it

// The writer tool as a child process whose standard output the test reads.
class WriterProcess {
public:
    // If the pipe or the spawn fails, a field stays at -1 and Started() tells the caller.
    explicit WriterProcess(const std::filesystem::path& directory) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        _output = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Neither process may keep a spare copy of the write end: read() reports end of file only
        // once no writer is left, and Kill() drains until then.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        const std::string tool = std::string(TEZMO_TEST_TOOLS_DIR) + "/prefs_writer";
        const std::string dir = directory.string();
        char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(dir.c_str()), nullptr};
        if (posix_spawn(&_pid, tool.c_str(), &actions, nullptr, argv, environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
    }
    ~WriterProcess() {
        // Covers a test that returns early from a failed assertion, so that no child is left
        // running; after an explicit Kill() it does nothing.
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

TEST(PrefsKillTest, AWriterKilledAtRandomMomentsNeverLeavesATornOrOlderStore) {
    constexpr int kIterations = 40;
    testing::TempDirectory dir;
    // Shown with a failure, so that the same delays can be drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 20);

    int durable = 0;  // what the store held after the previous kill
    size_t acks = 0;
    for (int i = 0; i < kIterations; ++i) {
        WriterProcess writer(dir.Path());
        ASSERT_TRUE(writer.Started());
        // Every fourth kill may hit the start-up (the first open and the padding write).
        if (i % 4 != 0) writer.ReadUntil(Clock::now() + std::chrono::seconds(10), true);
        writer.ReadUntil(Clock::now() + milliseconds(delayMs(random)), false);
        writer.Kill();
        acks += writer.AckCount();

        // Must exist before the store opens, because loading is when a damaged file is reported.
        LogCapture log;
        PrefsStore store(dir.Path());
        ASSERT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u)
            << "torn store after kill " << i;
        const int counter = store.GetInt("counter", 0);
        // A writer killed during start-up reports nothing and LastAck() is 0, yet the earlier
        // count must still be there.
        const int floor = std::max(durable, writer.LastAck());
        ASSERT_GE(counter, floor) << "a completed write was lost at kill " << i;
        // The kill may fall between a write and its report. With a floor of 7, both 7 and 8 are
        // right.
        ASSERT_LE(counter, floor + 1) << "kill " << i;
        // A counter of 0 means no counted write has finished yet, so the padding may be missing
        // too.
        if (counter > 0) {
            ASSERT_EQ(store.GetString("padding").size(), kPaddingSize);
        }
        durable = counter;
    }
    // Without these two checks, a writer that never wrote anything would pass every round.
    EXPECT_GT(acks, 0u);
    EXPECT_GT(durable, 0);
}

}  // namespace
}  // namespace engine
