#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Object;

// What a suspended routine is waiting for.
enum class RoutineWait { None, Frame, GameSeconds, RealSeconds, Condition, Routine };

// The return type of a routine: a C++20 coroutine that the engine resumes across frames.
//
//   Routine Board::LoadPieces() {
//       for (...) { Spawn(...); co_await NextFrame(); }
//       co_await WaitForSeconds(0.5f);
//   }
//
// A Routine does nothing until it is started (Component::StartRoutine or the runner),
// which runs its first step at once.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        uint64_t waitFrame = 0;  // the frame in which the wait began
        double until = 0.0;
        std::function<bool()> condition;
        uint64_t awaited = 0;  // id of the routine this one waits for
        uint64_t id = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

private:
    Handle _handle;
};

// Identifies a started routine. A finished or stopped routine's handle is harmless to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : _id(id) {}
    uint64_t id() const { return _id; }
    bool IsRunning() const;
    explicit operator bool() const { return _id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t _id = 0;
};

namespace detail {
void BeginWait(Routine::promise_type& p, RoutineWait kind);
// Starts `child` on the owner of the running routine; returns its id, or 0 if it already ended.
uint64_t StartChild(Routine child);
bool IsRunning(uint64_t id);
}  // namespace detail

// co_await NextFrame(): resume in the next frame, whatever the time scale.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise(), RoutineWait::Frame);
    }
    void await_resume() const noexcept {}
};

// co_await WaitForSeconds(s): s seconds of game time; frozen while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitForSecondsRealtime(s): s seconds of unscaled time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitUntil(condition): polled once a frame, also while the time scale is 0.
// When the condition owns something (captures a shared_ptr, a string...), await a named
// WaitUntil: GCC 12 destroys the temporaries of a co_await expression twice.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    // Hands the condition over to the routine.
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// co_await handle: resumes right after that routine ends (at once if it has ended).
struct WaitForRoutine {
    uint64_t id;
    bool await_ready() const { return !detail::IsRunning(id); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitForRoutine operator co_await(const RoutineHandle& handle) {
    return {handle.id()};
}

// co_await SubRoutine(): starts it on the same owner and waits for it to end.
struct RoutineAwaiter {
    Routine child;
    uint64_t id = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline RoutineAwaiter operator co_await(Routine&& child) {
    return {std::move(child)};
}

}  // namespace engine
