#pragma once
// The part of a task's promise that does not depend on its result type: the links of an
// awaiting chain (child -> parent), the cancellation token, who owns the frame and where the
// task is in its life. The scheduler and the engine's waits work on this base only, so they
// need no templates. Engine internals: game code uses Task<T> (Task.h).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/CancellationToken.h"

namespace engine::detail {

// Lives in the Task object that owns a frame; the frame points back at it (the Task re-links
// it when moved), so cancelling a chain can free an owned root at once and leave a mark.
struct TaskOwnerSlot {
    void* frame = nullptr;   // the owned coroutine frame, null when none
    bool cancelled = false;  // the frame was freed by cancellation
};

struct TaskPromiseBase {
    enum class State : uint8_t { Created, Running, Done };

    struct FinalAwaiter {
        TaskPromiseBase* promise;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };

    // Frames are kept per thread for reuse by exact size (a few at most), so a coroutine that
    // is started again and again, like a runner that ends whenever it has nothing to run,
    // allocates its frame once.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    std::coroutine_handle<> self;          // this frame
    std::coroutine_handle<> continuation;  // who resumes when this task ends (null: nobody)
    TaskPromiseBase* parent = nullptr;     // the awaiting task, when the awaiter is a task
    TaskOwnerSlot* owner = nullptr;        // the owning Task object, null once detached
    CancellationToken token;
    std::exception_ptr exception;
    State state = State::Created;
    bool detached = false;           // Forget(): the frame frees itself when it ends
    bool destroying = false;         // its frame is being destroyed (its locals are going)
    bool exceptionObserved = false;  // somebody read the stored exception
    bool startingInline = false;     // running inside its awaiter's await_suspend
};

// True when the token of this task or of any task awaiting it (up the chain) has fired.
bool ChainCancelled(const TaskPromiseBase& task) noexcept;
// Ends the chain `member` belongs to without resuming it: its root frame is destroyed (and with
// it every frame below); an owned root leaves a cancelled mark in its Task object.
void CancelChain(TaskPromiseBase& member) noexcept;
// The owning Task object lets go of its frame (Task destructor or assignment).
void ReleaseOwned(TaskPromiseBase& task) noexcept;
// Starts an owned task now (runs it to its first suspension).
void StartOwned(TaskPromiseBase& task);
// Forget(): the frame owns itself from now on; starts it when it had not started.
void Detach(TaskPromiseBase& task);
// Links a child to its awaiter and starts it when it had not started. Returns whether the
// awaiter must suspend (false: the child already ended, the awaiter goes on at once).
bool AttachAwaiter(TaskPromiseBase& child, std::coroutine_handle<> awaiter, TaskPromiseBase* awaitingTask);
// The awaiting frame is going away before the child ended: the child continues on its own.
void DetachAwaiter(TaskPromiseBase& child) noexcept;
// Throws unless a result can be read from the task in `slot` (`task` is its promise, null when
// the slot holds no frame); rethrows a stored exception.
void CheckResult(const TaskOwnerSlot& slot, TaskPromiseBase* task);
// Logs an exception nobody will ever observe.
void ReportUnobserved(const std::exception_ptr& error) noexcept;

}  // namespace engine::detail
