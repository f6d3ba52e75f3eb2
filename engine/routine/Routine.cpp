/*
 * Records in a coroutine's promise what it waits for and leaves it to RoutineRunner to decide when
 * the wait is over. Each await_suspend calls BeginWait and fills the field its kind of wait needs:
 * a deadline, a condition or a routine id. Awaiting a child routine starts it through the runner,
 * and the parent suspends only if the child outlasts its first step.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Rethrowing gives the current exception a type to catch. It ends here, so the coroutine goes
    // on to its final suspend and counts as done.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine failed: {}", e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool RoutineHandle::IsRunning() const {
    return detail::IsRunning(_id);
}

namespace detail {

void BeginWait(Routine::promise_type& p, RoutineWait kind) {
    p.wait = kind;
    // The runner compares this with the current frame, so even a wait of 0 seconds lasts until a
    // later frame.
    p.waitFrame = Time::frameCount();
}

uint64_t StartChild(Routine child) {
    RoutineRunner& runner = RoutineRunner::Instance();
    RoutineRunner::Entry* parent = runner._current;
    // Outside a routine's step there is no owner to inherit: the child is destroyed unstarted, and
    // 0 lets the caller go on.
    if (!parent) return 0;
    auto owner = parent->owner.lock();
    if (!owner) return 0;
    // Start with the parent's owner: a child lives and dies with the same component.
    auto handle = runner.Start(*parent->ownerAddress, std::move(child));
    return handle.IsRunning() ? handle.id() : 0;
}

bool IsRunning(uint64_t id) {
    return id != 0 && RoutineRunner::Instance().IsRunning(id);
}

}  // namespace detail

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise(), RoutineWait::GameSeconds);
    h.promise().until = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise(), RoutineWait::RealSeconds);
    h.promise().until = Time::unscaledTime() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    detail::BeginWait(h.promise(), RoutineWait::Condition);
    h.promise().condition = std::move(condition);
    condition = nullptr;
}

void WaitForRoutine::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise(), RoutineWait::Routine);
    h.promise().awaited = id;
}

bool RoutineAwaiter::await_suspend(Routine::Handle h) {
    id = detail::StartChild(std::move(child));
    if (id == 0) return false;  // the child finished in its first step: go on at once
    detail::BeginWait(h.promise(), RoutineWait::Routine);
    h.promise().awaited = id;
    return true;
}

}  // namespace engine
