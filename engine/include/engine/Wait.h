#pragma once
// Wait: the awaiter behind Delay, NextFrame, WaitUntil and EndOfFrame. `co_await` registers it
// with the running engine's TaskScheduler, which resumes the coroutine at the frame's update
// point (delays, next frame, conditions, polls) or at its end-of-frame point.
//
// - Every wait resumes at the earliest at the next point of its kind after it began: a
//   Delay(0) or a condition that is already true still waits for the next update point, and
//   an end-of-frame wait begun during the end-of-frame point runs at the next frame's.
// - Delay measures TimeState::time (Scaled) or TimeState::unscaledTime (Unscaled, clamped like it) from
//   the moment it began; it is due once elapsed >= seconds - 1e-9 (sums of fixed steps are
//   not exact).
// - A condition or poll that throws ends the wait with that exception: `co_await` rethrows it.
// - The wait lives in the coroutine frame. When the frame is destroyed while waiting, the wait
//   unregisters itself, so the scheduler never touches a freed frame.
// - Nothing here allocates except the std::function of WaitUntil (a lambda larger than its
//   small buffer): a coroutine that loops on NextFrame or EndOfFrame costs no allocation.
//
// The hook for awaitable engine operations (scene loads, ...): an operation that becomes done
// resumes its awaiters at the update point with
//     engine::Wait operator co_await() const { return engine::WaitForDone(*this); }
// (WaitForDone polls `IsDone()` / `isDone()` / `isDone` and needs no allocation), or with
// WaitUntil(poll, context) for any other test. The operation must outlive the wait.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>

#include "engine/TaskPromise.h"

namespace engine {

class TaskScheduler;

enum class TimeKind { Scaled, Unscaled };

class Wait;

// Resumes at the first update point where `seconds` have passed on the chosen clock.
// Throws std::invalid_argument for NaN.
Wait Delay(double seconds, TimeKind kind = TimeKind::Scaled);
// Resumes at the next frame's update point.
Wait NextFrame();
// Checks the predicate at every update point, starting with the next one; resumes when true.
Wait WaitUntil(std::function<bool()> predicate);
// The same with a plain function and its context (no allocation): resumes when poll(context).
Wait WaitUntil(bool (*poll)(const void* context), const void* context);
// Resumes at the end-of-frame point (the next frame's when begun during that point).
Wait EndOfFrame();

namespace detail {
// A link of the scheduler's intrusive lists (circular, with a sentinel).
struct WaitLink {
    WaitLink* prev = nullptr;
    WaitLink* next = nullptr;
};
}  // namespace detail

class Wait : private detail::WaitLink {
public:
    using PollFunction = bool (*)(const void* context);

    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait();

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) {
        detail::TaskPromiseBase* task = nullptr;
        if constexpr (std::is_base_of_v<detail::TaskPromiseBase, Promise>) task = &awaiter.promise();
        Register(awaiter, task);
    }
    void await_resume();

    // Registered with a scheduler right now.
    bool IsWaiting() const noexcept { return _scheduler != nullptr; }

private:
    friend class TaskScheduler;
    friend Wait Delay(double seconds, TimeKind kind);
    friend Wait NextFrame();
    friend Wait WaitUntil(std::function<bool()> predicate);
    friend Wait WaitUntil(PollFunction poll, const void* context);
    friend Wait EndOfFrame();

    enum class Kind : uint8_t { Delay, NextFrame, Predicate, Poll, EndOfFrame };

    explicit Wait(Kind kind, double seconds = 0, TimeKind timeKind = TimeKind::Scaled,
                  std::function<bool()> predicate = {}, PollFunction poll = nullptr,
                  const void* context = nullptr) noexcept;
    void Register(std::coroutine_handle<> awaiter, detail::TaskPromiseBase* task);

    TaskScheduler* _scheduler = nullptr;  // set while registered
    std::coroutine_handle<> _awaiter;
    detail::TaskPromiseBase* _task = nullptr;  // null when the awaiter is not a task
    std::function<bool()> _predicate;
    PollFunction _poll;
    const void* _context;
    double _seconds;
    double _start = 0;
    std::exception_ptr _error;
    Kind _kind;
    TimeKind _timeKind;
};

// Resumes at the first update point after `operation` is done; the operation must outlive the
// wait. Done means `IsDone()`, `isDone()` or a member `isDone`, whichever the type has.
template <class Operation>
Wait WaitForDone(const Operation& operation) {
    return WaitUntil(
        [](const void* context) -> bool {
            const auto& op = *static_cast<const Operation*>(context);
            if constexpr (requires { op.IsDone(); })
                return static_cast<bool>(op.IsDone());
            else if constexpr (requires { op.isDone(); })
                return static_cast<bool>(op.isDone());
            else
                return static_cast<bool>(op.isDone);
        },
        &operation);
}

}  // namespace engine
