#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Object;

// Keeps every started routine and resumes the due ones once a frame, in start order.
class RoutineRunner {
public:
    static RoutineRunner& Instance();

    // Runs the first step now; the routine belongs to `owner` and ends with it.
    RoutineHandle Start(const Object& owner, Routine routine);
    // Stops a routine; inside its own step the stop takes effect when the step returns.
    void Stop(const RoutineHandle& handle);
    void StopAll(const Object& owner);
    void StopEverything();

    // Frame step: resume every routine whose wait is over.
    void Step();

    bool IsRunning(uint64_t id) const;
    size_t Count() const;
    // The id of the routine whose step is running, 0 outside routines.
    uint64_t CurrentId() const { return _current ? _current->id : 0; }

private:
    struct Entry {
        uint64_t id = 0;
        Routine::Handle handle;
        std::weak_ptr<const void> owner;
        const Object* ownerAddress = nullptr;
        bool stopped = false;
        bool running = false;
        bool finished = false;
    };

    Entry* FindEntry(uint64_t id) const;
    bool IsDue(Entry& entry) const;
    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void WakeWaiters(uint64_t finishedId);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    uint64_t _nextId = 1;
    Entry* _current = nullptr;
    int _stepDepth = 0;

    friend uint64_t detail::StartChild(Routine child);
};

}  // namespace engine
