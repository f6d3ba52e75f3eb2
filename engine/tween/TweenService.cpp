/*
 * Steps tweens kept in two id-ordered lists: _entries, which a frame walks, and _pending, which
 * takes tweens made while _busy is above zero. Step advances the entries, which write their values
 * and queue in _finished when they end; completions run after that walk. Properties and callbacks
 * are called through Guarded, which drops a tween that throws. Dropping only marks an entry Done,
 * and Compact erases it once no Busy is held, so Entry references stay valid while callbacks make
 * or kill tweens.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

TweenService& TweenService::Instance() {
    static TweenService service;
    return service;
}

// Scopes nest, as when a callback kills another tween; only the outermost one compacts, because
// the callers around the inner ones still hold Entry references.
TweenService::Busy::~Busy() {
    if (--_service._busy == 0) _service.Compact();
}

TweenHandle TweenService::Add(const Object& target, std::unique_ptr<TweenProperty> property,
                              float duration) {
    if (!property || !target.IsAlive()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->property = std::move(property);
    entry->target = target.LifetimeToken();
    entry->targetAddress = &target;
    // A NaN, infinite or negative duration becomes 0, which ends the tween on its first advance
    // with time left.
    entry->duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    const TweenHandle handle(entry->id);
    (_busy > 0 ? _pending : _entries).push_back(std::move(entry));
    return handle;
}

void TweenService::Kill(const TweenHandle& handle, bool complete) {
    Entry* entry = FindEntry(handle.id());
    if (!entry || entry->state == State::Done) return;
    // Killed entries leave the list with the next compaction.
    if (!complete || entry->target.expired()) {
        Retire(*entry);
        return;
    }
    Busy busy(*this);
    // A Finishing tween has already written its end value and only lacks its callback.
    if (entry->state == State::Running) {
        // A tween still in its delay reads its start value here, because an even Yoyo count ends
        // on it.
        if (!Begin(*entry)) return;
        const float end = FinalT(*entry);
        if (!Guarded(*entry, "value", [&] { entry->property->Apply(entry->ease, end); })) return;
    }
    Complete(*entry);
}

size_t TweenService::KillTweensOf(const Object& target, bool complete) {
    // Ids first: a completion may make or kill tweens while we go.
    std::vector<uint64_t> ids;
    auto collect = [&](const auto& entries) {
        for (const auto& e : entries) {
            // A new object can reuse the address of a destroyed one; Lives rules out the old
            // object's tweens through their expired token.
            if (e->targetAddress == &target && e->Lives()) ids.push_back(e->id);
        }
    };
    collect(_entries);
    collect(_pending);
    Busy busy(*this);
    for (uint64_t id : ids)
        Kill(TweenHandle(id), complete);
    return ids.size();
}

bool TweenService::IsTweening(const Object& target) const {
    auto matches = [&](const auto& e) { return e->targetAddress == &target && e->Lives(); };
    return std::any_of(_entries.begin(), _entries.end(), matches) ||
           std::any_of(_pending.begin(), _pending.end(), matches);
}

bool TweenService::IsActive(const TweenHandle& handle) const {
    const Entry* entry = FindEntry(handle.id());
    return entry && entry->Lives();
}

size_t TweenService::Count() const {
    auto lives = [](const auto& e) { return e->Lives(); };
    return std::count_if(_entries.begin(), _entries.end(), lives) +
           std::count_if(_pending.begin(), _pending.end(), lives);
}

void TweenService::Step() {
    // A callback that steps the service again would step tweens twice in one frame.
    if (_busy > 0) return;
    // Until this scope ends, Add fills _pending and nothing is erased, so _entries keeps its size
    // and order during the loop.
    Busy busy(*this);
    const float gameDelta = Time::deltaTime();
    const float realDelta = Time::unscaledDeltaTime();
    _finished.clear();
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        Advance(entry, entry.unscaled ? realDelta : gameDelta);
    }
    FireCompletions();
}

void TweenService::Clear() {
    for (auto& e : _entries)
        Retire(*e);
    for (auto& e : _pending)
        Retire(*e);
    _finished.clear();
    if (_busy == 0) Compact();
}

TweenService::Entry* TweenService::FindEntry(uint64_t id) const {
    if (id == 0) return nullptr;
    // Both lists are in id order and every pending tween is newer than every listed one.
    for (const auto* list : {&_entries, &_pending}) {
        auto it = std::lower_bound(list->begin(), list->end(), id,
                                   [](const auto& e, uint64_t v) { return e->id < v; });
        if (it != list->end() && (*it)->id == id) return it->get();
    }
    return nullptr;
}

void TweenService::Advance(Entry& entry, float delta) {
    if (entry.state != State::Running) return;
    if (entry.target.expired()) {
        Retire(entry);
        return;
    }
    float left = delta;
    if (entry.delay > 0.0f) {
        if (left < entry.delay) {
            entry.delay -= left;
            return;
        }
        // Time beyond the delay goes into the tween: with 0.1 s left to wait and a 0.25 s frame,
        // it starts 0.15 s in.
        left -= entry.delay;
        entry.delay = 0.0f;
    }
    // A zero delta neither starts the tween nor writes a value.
    if (left <= 0.0f) return;
    if (!Begin(entry)) return;
    entry.elapsed += left;
    // An endless loop would lose float precision as the seconds pile up.
    if (entry.loops < 0 && entry.duration > 0.0f) {
        // Two durations make one Yoyo round trip, so the remainder keeps the direction: with a 0.5
        // s duration, 1.7 becomes 0.7, still in a backward cycle.
        entry.elapsed = std::fmod(entry.elapsed, 2.0f * entry.duration);
    }
    const Phase phase = PhaseOf(entry);
    if (!Guarded(entry, "value", [&] { entry.property->Apply(entry.ease, phase.t); })) return;
    if (entry.onUpdate && !entry.target.expired()) {
        if (!Guarded(entry, "OnUpdate", entry.onUpdate)) return;
    }
    // The setter or OnUpdate may have killed this tween; setting Finishing would bring it back
    // from Done.
    if (!phase.finished || entry.state != State::Running) return;
    entry.state = State::Finishing;
    // The share of the frame used before the end: 0.025 s past it in a 0.1 s frame gives 0.75.
    const float fraction = delta > 0.0f ? 1.0f - phase.overshoot / delta : 0.0f;
    _finished.push_back({&entry, std::clamp(fraction, 0.0f, 1.0f)});
}

bool TweenService::Begin(Entry& entry) {
    if (entry.started) return true;
    entry.started = true;
    return Guarded(entry, "start value", [&] { entry.property->Capture(); });
}

void TweenService::FireCompletions() {
    std::stable_sort(_finished.begin(), _finished.end(), [](const Finished& a, const Finished& b) {
        return a.endFraction < b.endFraction;
    });
    // Callbacks cannot add to the list: the step that fills it is not re-entered.
    for (size_t i = 0; i < _finished.size(); ++i) {
        Entry& entry = *_finished[i].entry;
        // An earlier callback may have killed or completed this tween already.
        if (entry.state == State::Finishing) Complete(entry);
    }
    _finished.clear();
}

void TweenService::Complete(Entry& entry) {
    // Retired before the callback runs, so the handle is inactive inside it and a Kill there
    // cannot complete the tween twice.
    Retire(entry);
    if (!entry.onComplete || entry.target.expired()) return;
    // Moved out: the callback may reconfigure its own handle while it runs.
    const std::function<void()> callback = std::move(entry.onComplete);
    Guarded(entry, "OnComplete", callback);
}

// With a 0.5 s duration and 3 loops, 1.6 s is past the total of 1.5 and finishes with 0.1 over;
// 0.8 s is 1.6 cycles, so t is 0.6, or 0.4 on the way back under Yoyo.
TweenService::Phase TweenService::PhaseOf(const Entry& entry) {
    const float total = entry.duration * static_cast<float>(entry.loops);
    // Keeps the division below from dividing by zero, and ends even an endless tween at once.
    if (entry.duration <= 0.0f) return {FinalT(entry), true, entry.elapsed};
    if (entry.loops > 0 && entry.elapsed >= total) {
        return {FinalT(entry), true, entry.elapsed - total};
    }
    const float cycles = entry.elapsed / entry.duration;
    // Within the first cycle (most tweens run one) there is nothing to round down or mirror.
    if (cycles < 1.0f) return {cycles, false, 0.0f};
    const float whole = std::floor(cycles);
    float t = cycles - whole;
    const bool backwards = entry.loopType == LoopType::Yoyo && std::fmod(whole, 2.0f) == 1.0f;
    if (backwards) t = 1.0f - t;
    return {t, false, 0.0f};
}

float TweenService::FinalT(const Entry& entry) {
    const bool endsBack =
        entry.loopType == LoopType::Yoyo && entry.loops > 0 && entry.loops % 2 == 0;
    return endsBack ? 0.0f : 1.0f;
}

template <class F>
bool TweenService::Guarded(Entry& entry, const char* what, F&& call) {
    Busy busy(*this);
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Error("tween {}: {} failed: {}", entry.id, what, e.what());
    } catch (...) {
        Log::Error("tween {}: {} failed with an unknown exception", entry.id, what);
    }
    // A tween that failed once would fail every frame; it is dropped.
    Retire(entry);
    return false;
}

void TweenService::Retire(Entry& entry) {
    entry.state = State::Done;
    _retired = true;
}

void TweenService::Compact() {
    if (!_retired && _pending.empty()) return;
    _retired = false;
    std::erase_if(_entries, [](const auto& e) { return e->state == State::Done; });
    for (auto& e : _pending) {
        if (e->state != State::Done) _entries.push_back(std::move(e));
    }
    _pending.clear();
}

}  // namespace engine
