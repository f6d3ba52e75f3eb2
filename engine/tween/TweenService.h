#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

class Object;

// Keeps every tween and steps them once a frame (after the routines): game-time tweens by
// the scaled delta, unscaled ones by the unscaled delta, in creation order, so on a shared
// property the tween made last wins. Completions fire after all values are written, in the
// order the tweens ended within the frame. A tween whose target has been destroyed is dropped
// without a call; a tween made inside a callback starts with the next step.
class TweenService {
public:
    static TweenService& Instance();

    TweenService() = default;
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // Adds a tween of `property` on `target`; a target that is already gone yields an
    // inactive handle.
    TweenHandle Add(const Object& target, std::unique_ptr<TweenProperty> property, float duration);

    void Kill(const TweenHandle& handle, bool complete = false);
    // Kills every tween of `target` in creation order; returns how many there were.
    size_t KillTweensOf(const Object& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    bool IsActive(const TweenHandle& handle) const;
    // Tweens that are running or waiting out their delay.
    size_t Count() const;

    // Frame step.
    void Step();
    // Drops every tween without calling anything (shutdown and tests).
    void Clear();

private:
    friend class TweenHandle;

    enum class State { Running, Finishing, Done };

    struct Entry {
        uint64_t id = 0;
        std::unique_ptr<TweenProperty> property;
        std::weak_ptr<const void> target;
        const Object* targetAddress = nullptr;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        engine::Ease ease = engine::Ease::OutQuad;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool started = false;
        State state = State::Running;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;

        bool Lives() const { return state != State::Done && !target.expired(); }
    };

    struct Phase {
        float t = 0.0f;
        bool finished = false;
        float overshoot = 0.0f;
    };

    struct Finished {
        Entry* entry = nullptr;
        float endFraction = 0.0f;  // where in the frame the tween ended (0: at its start)
    };

    // Holds physical removal back while a step or a callback runs.
    class Busy {
    public:
        explicit Busy(TweenService& service) : _service(service) { ++_service._busy; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenService& _service;
    };

    Entry* FindEntry(uint64_t id) const;
    void Advance(Entry& entry, float delta);
    bool Begin(Entry& entry);
    void Finish(Entry& entry, float delta);
    void FireCompletions();
    void Complete(Entry& entry);
    static Phase PhaseOf(const Entry& entry);
    static float FinalT(const Entry& entry);
    template <class F>
    bool Guarded(Entry& entry, const char* what, F&& call);
    // Marks the entry done; the next compaction drops it.
    void Retire(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    // Made while busy; joins _entries once the step or callback is over.
    std::vector<std::unique_ptr<Entry>> _pending;
    std::vector<Finished> _finished;
    uint64_t _nextId = 1;
    int _busy = 0;
    bool _retired = false;  // some entry is done and still listed
};

}  // namespace engine
