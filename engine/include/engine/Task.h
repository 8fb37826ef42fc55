#pragma once
// Task<T>: the engine's coroutine type (Task<> for no result). Lazily started, move-only.
//
//   engine::Task<int> LoadCount();
//   engine::Task<> Run() { int n = co_await LoadCount(); co_await engine::Delay(1); ... }
//   Run().Forget(CancellationToken::OnDestroyOf(*this));   // a component's fire-and-forget
//
// - `co_await task` starts a task that has not started and resumes the awaiter when it ends,
//   with its result or its exception. The child runs inside the awaiter's suspension: one
//   that ends without suspending lets the awaiter go on without a resume at all, one that
//   ends later hands over to the awaiter by symmetric transfer. Awaiting a task started with
//   Start() waits for it to end. One awaiter at a time.
// - Forget() starts the task now and hands the frame to itself: it is freed when it ends. An
//   exception escaping it is logged as an exception entry (an unobserved asynchronous error).
//   A Task object destroyed with an exception nobody read logs it the same way.
// - Start() runs an owned task to its first suspension; non-coroutine code (tests, the engine)
//   then steps frames and reads IsCompleted() / Result().
// - Cancellation: WithCancellation(token) or Forget(token) binds a token; a child awaited by a
//   parent takes the parent's token when it has none. The scheduler checks the tokens of a
//   waiting chain (the waiting task and every task awaiting it) at every point and before
//   resuming; a fired token (a child's own one too: its awaiters cannot go on without it)
//   ends the whole chain, which never resumes: its root frame is
//   destroyed at once (locals go, waits unregister, child frames go with it). A root owned by
//   a Task object leaves that object cancelled: IsCompleted() and IsCancelled() are true and
//   Result() throws TaskCanceledError. A token that fires while a task runs takes effect at
//   its next suspension; Forget(token)/Start() with a fired token never run the task.
// - A Task object destroyed before its task ends destroys the frame (the task just stops).
//   If a parent was awaiting it, that parent's chain ends as if cancelled, since it can never
//   continue.
// - A Forget()-ed task must only suspend on engine waits and tasks: anything else is out of
//   the scheduler's reach and cannot be cancelled or reclaimed at shutdown.
// - A task must not destroy the Task object that owns it while it runs (a running frame
//   cannot be freed); bind it to a token instead, or Forget() it.
// Main thread only.
#include <coroutine>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/CancellationToken.h"
#include "engine/TaskPromise.h"
#include "engine/Wait.h"

namespace engine {

// Reading the result of a task that was cancelled.
class TaskCanceledError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T = void>
class Task;

namespace detail {

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

template <class T, bool Rvalue>
class TaskAwaiter {
public:
    explicit TaskAwaiter(Task<T>& task) noexcept : _task(&task) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        // The awaiting frame is destroyed while the child still runs (it lives elsewhere).
        if (_suspended && _task->_slot.frame) DetachAwaiter(_task->Promise());
    }

    bool await_ready() const {
        if (!_task->_slot.frame && !_task->_slot.cancelled) throw std::logic_error("Awaiting an empty task.");
        return _task->IsCompleted();
    }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiter) {
        TaskPromiseBase* parent = nullptr;
        if constexpr (std::is_base_of_v<TaskPromiseBase, Promise>) parent = &awaiter.promise();
        _suspended = AttachAwaiter(_task->Promise(), awaiter, parent);
        return _suspended;
    }
    decltype(auto) await_resume() {
        _suspended = false;
        if constexpr (Rvalue)
            return std::move(*_task).Result();
        else
            return _task->Result();
    }

private:
    Task<T>* _task;
    bool _suspended = false;
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
    static_assert(std::is_void_v<T> || (std::is_object_v<T> && !std::is_array_v<T>),
                  "Task<T> holds a value or nothing");

public:
    using promise_type = detail::TaskPromise<T>;

    Task() noexcept = default;
    Task(Task&& other) noexcept { Take(other); }
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~Task() { Release(); }

    // Holds a task (running, finished or cancelled), as opposed to empty or forgotten.
    bool IsValid() const noexcept { return _slot.frame || _slot.cancelled; }
    bool IsStarted() const noexcept {
        return _slot.cancelled || (_slot.frame && Promise().state != State::Created);
    }
    // Finished: with a result, with an exception, or cancelled.
    bool IsCompleted() const noexcept {
        return _slot.cancelled || (_slot.frame && Promise().state == State::Done);
    }
    bool IsCancelled() const noexcept { return _slot.cancelled; }
    bool IsFaulted() const noexcept {
        return _slot.frame && Promise().state == State::Done && Promise().exception;
    }

    // Binds a token (replacing any bound before); see the header comment.
    Task& WithCancellation(CancellationToken token) & {
        if (_slot.frame) Promise().token = std::move(token);
        else if (!_slot.cancelled) throw std::logic_error("Binding a token to an empty task.");
        return *this;
    }
    Task&& WithCancellation(CancellationToken token) && {
        WithCancellation(std::move(token));
        return std::move(*this);
    }

    // Runs the task now, up to its first suspension; this object keeps owning it.
    void Start() { detail::StartOwned(RequirePromise()); }

    // Lets the task run on its own (starting it when it has not started); this object is empty
    // afterwards. Forgetting a cancelled task does nothing.
    void Forget() {
        if (!_slot.frame && _slot.cancelled) {
            _slot = {};
            return;
        }
        detail::TaskPromiseBase& promise = RequirePromise();
        _slot = {};
        promise.owner = nullptr;
        detail::Detach(promise);
    }
    void Forget(CancellationToken token) {
        WithCancellation(std::move(token));
        Forget();
    }

    // The result of a completed task; rethrows its exception, throws TaskCanceledError when it
    // was cancelled and std::logic_error when it has not completed.
    std::add_lvalue_reference_t<T> Result() & {
        detail::CheckResult(_slot, _slot.frame ? &Promise() : nullptr);
        if constexpr (!std::is_void_v<T>) return *Promise().result;
    }
    T Result() && {
        detail::CheckResult(_slot, _slot.frame ? &Promise() : nullptr);
        if constexpr (!std::is_void_v<T>) return std::move(*Promise().result);
    }

    detail::TaskAwaiter<T, false> operator co_await() & noexcept { return detail::TaskAwaiter<T, false>(*this); }
    detail::TaskAwaiter<T, true> operator co_await() && noexcept { return detail::TaskAwaiter<T, true>(*this); }

private:
    friend promise_type;
    template <class, bool>
    friend class detail::TaskAwaiter;
    using Handle = std::coroutine_handle<promise_type>;
    using State = detail::TaskPromiseBase::State;

    explicit Task(Handle handle) noexcept {
        _slot.frame = handle.address();
        handle.promise().owner = &_slot;
    }

    promise_type& Promise() const noexcept { return Handle::from_address(_slot.frame).promise(); }
    promise_type& RequirePromise() const {
        if (!_slot.frame) throw std::logic_error(_slot.cancelled ? "The task was cancelled." : "The task is empty.");
        return Promise();
    }
    void Take(Task& other) noexcept {
        _slot = std::exchange(other._slot, {});
        if (_slot.frame) Promise().owner = &_slot;
    }
    void Release() noexcept {
        if (_slot.frame) {
            promise_type& promise = Promise();
            _slot.frame = nullptr;
            promise.owner = nullptr;
            detail::ReleaseOwned(promise);
        }
        _slot = {};
    }

    detail::TaskOwnerSlot _slot;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    self = handle;
    return Task<T>(handle);
}

inline Task<void> detail::TaskPromise<void>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    self = handle;
    return Task<void>(handle);
}

}  // namespace engine
