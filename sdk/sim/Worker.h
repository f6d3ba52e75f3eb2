#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

namespace sdk::sim {

// The thread a simulated SDK calls back on, with a queue of tasks that fall due after a delay.
// Tasks due at the same moment run in the order they were posted. Destruction stops the thread
// at once: tasks not yet due are dropped (never run), the task running is allowed to finish,
// and the thread is joined.
class Worker {
public:
    using Task = std::function<void()>;
    using Clock = std::chrono::steady_clock;

    explicit Worker(std::string name);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues `task` to run on the worker after `delay`. Ignored once the worker has stopped.
    void Post(Task task, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Stops and joins the thread (what the destructor does); safe to call more than once.
    // Must not be called from the worker thread itself.
    void Stop();

    bool IsWorkerThread() const;
    std::thread::id ThreadId() const;
    // Blocks until nothing is queued or running, or until `timeout` passes. True when idle.
    bool WaitIdle(std::chrono::milliseconds timeout) const;

private:
    struct Entry {
        Clock::time_point due;
        uint64_t sequence = 0;
        Task task;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };

    void Run();
    void RunOne(Task& task);

    const std::string _name;
    mutable std::mutex _mutex;
    mutable std::condition_variable _wake;
    mutable std::condition_variable _idle;
    std::priority_queue<Entry, std::vector<Entry>, Later> _queue;
    uint64_t _nextSequence = 0;
    bool _running = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace sdk::sim
