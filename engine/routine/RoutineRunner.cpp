/*
 * Schedules coroutines by polling: Step walks the entries, asks IsDue about each and resumes those
 * that are ready. Resume runs a coroutine to its next suspension; Finish destroys its frame and
 * wakes the routines that awaited it, which leads back into Resume. Because routines can start and
 * stop others at any point, ended entries are first only marked, and Compact erases them later.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

RoutineRunner& RoutineRunner::Instance() {
    static RoutineRunner runner;
    return runner;
}

RoutineHandle RoutineRunner::Start(const Object& owner, Routine routine) {
    if (!routine.Valid() || !owner.IsAlive()) return {};
    auto entry = std::make_unique<Entry>();
    // Ids only grow and entries are appended, which keeps _entries in the order FindEntry's binary
    // search needs.
    entry->id = _nextId++;
    entry->handle = routine.Release();
    entry->handle.promise().id = entry->id;
    entry->owner = owner.LifetimeToken();
    entry->ownerAddress = &owner;
    // The entry lives on the heap, so this reference stays good when the first step starts more
    // routines and the vector grows.
    Entry& ref = *entry;
    _entries.push_back(std::move(entry));
    const RoutineHandle handle(ref.id);
    Resume(ref);
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    Entry* entry = FindEntry(handle.id());
    if (!entry || entry->finished) return;
    // A coroutine may only be destroyed while suspended, so a running one is just flagged and
    // Resume finishes it.
    entry->stopped = true;
    if (!entry->running) Finish(*entry);
}

void RoutineRunner::StopAll(const Object& owner) {
    // Copy the ids first: finishing one may wake others that start more.
    std::vector<uint64_t> ids;
    for (const auto& e : _entries) {
        if (!e->finished && e->ownerAddress == &owner) ids.push_back(e->id);
    }
    for (uint64_t id : ids)
        Stop(RoutineHandle(id));
}

void RoutineRunner::StopEverything() {
    std::vector<uint64_t> ids;
    for (const auto& e : _entries) {
        if (!e->finished) ids.push_back(e->id);
    }
    for (uint64_t id : ids)
        Stop(RoutineHandle(id));
    // A loop further up the stack may be indexing _entries, so nothing is erased while a step or a
    // routine is active.
    if (_stepDepth == 0 && !_current) Compact();
}

bool RoutineRunner::IsRunning(uint64_t id) const {
    const Entry* e = FindEntry(id);
    return e && !e->finished && !e->stopped;
}

size_t RoutineRunner::Count() const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [](const auto& e) { return !e->finished; });
}

RoutineRunner::Entry* RoutineRunner::FindEntry(uint64_t id) const {
    if (id == 0) return nullptr;
    // Entries are kept in id order, so a binary search finds one.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                               [](const auto& e, uint64_t v) { return e->id < v; });
    if (it == _entries.end() || (*it)->id != id) return nullptr;
    return it->get();
}

bool RoutineRunner::IsDue(Entry& entry) const {
    auto& p = entry.handle.promise();
    const bool laterFrame = Time::frameCount() > p.waitFrame;
    switch (p.wait) {
        case RoutineWait::None:
            return true;
        case RoutineWait::Frame:
            return laterFrame;
        case RoutineWait::GameSeconds:
            // The tolerance lets a summed clock that lands less than 1e-9 short of the deadline
            // count as on time, instead of waiting one more frame.
            return laterFrame && Time::time() >= p.until - 1e-9;
        case RoutineWait::RealSeconds:
            return laterFrame && Time::unscaledTime() >= p.until - 1e-9;
        case RoutineWait::Condition:
            // The frame test comes first, so the condition is not called in the frame the wait
            // began. An empty condition counts as met.
            return laterFrame && (!p.condition || p.condition());
        case RoutineWait::Routine:
            return !IsRunning(p.awaited);
    }
    return true;
}

void RoutineRunner::Step() {
    ++_stepDepth;
    // Indexing with a live size() allows for routines that are started during the loop. They are
    // visited in this same pass, where IsDue holds back waits that depend on a later frame.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.finished || entry.running) continue;
        if (entry.stopped || entry.owner.expired()) {
            Finish(entry);
            continue;
        }
        bool due = false;
        try {
            due = IsDue(entry);
        } catch (const std::exception& e) {
            Log::Error("routine condition failed: {}", e.what());
            Finish(entry);
            continue;
        }
        if (due) Resume(entry);
    }
    --_stepDepth;
    if (_stepDepth == 0) Compact();
}

void RoutineRunner::Resume(Entry& entry) {
    if (entry.owner.expired()) {
        Finish(entry);
        return;
    }
    // Steps nest when a routine starts or wakes another, so the outer entry becomes current again
    // afterwards.
    Entry* previous = _current;
    _current = &entry;
    entry.running = true;
    entry.handle.promise().wait = RoutineWait::None;
    entry.handle.resume();
    entry.running = false;
    _current = previous;
    if (entry.handle.done() || entry.stopped) Finish(entry);
}

void RoutineRunner::Finish(Entry& entry) {
    if (entry.finished) return;
    // Marked before the frame is destroyed, so destructors of the coroutine's locals that call
    // Stop or IsRunning find it ended.
    entry.finished = true;
    const uint64_t id = entry.id;
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
    WakeWaiters(id);
}

void RoutineRunner::WakeWaiters(uint64_t finishedId) {
    // A parent waiting on this routine goes on right after it, in the same frame.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = *_entries[i];
        if (e.finished || e.running || !e.handle) continue;
        auto& p = e.handle.promise();
        if (p.wait != RoutineWait::Routine || p.awaited != finishedId) continue;
        if (e.stopped || e.owner.expired()) {
            Finish(e);
            continue;
        }
        Resume(e);
    }
}

void RoutineRunner::Compact() {
    std::erase_if(_entries, [](const auto& e) { return e->finished && !e->running; });
}

}  // namespace engine
