#include "engine/Task.h"

#include <string>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Object.h"

namespace engine::detail {

namespace {

// Destroys a root frame and every frame below it. An owned root leaves its Task cancelled.
void DestroyRoot(TaskPromiseBase& root) noexcept {
    root.destroying = true;
    if (root.owner) {
        root.owner->frame = nullptr;
        root.owner->cancelled = true;
        root.owner = nullptr;
    }
    root.self.destroy();
}

// Freed frames kept for the next coroutine of the same size. Trivially destructible, so a frame
// freed during the thread's teardown still finds it; the few frames it holds then are left to
// the process's end. Off under AddressSanitizer, which must see every frame freed.
struct FrameCache {
    static constexpr size_t kEntries = 32;
    void* frames[kEntries];
    size_t sizes[kEntries];
    size_t count;
};
thread_local FrameCache t_frames{};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCacheFrames = false;
#else
constexpr bool kCacheFrames = true;
#endif

}  // namespace

void* TaskPromiseBase::operator new(std::size_t size) {
    FrameCache& cache = t_frames;
    for (size_t i = cache.count; kCacheFrames && i-- > 0;) {
        if (cache.sizes[i] != size) continue;
        void* frame = cache.frames[i];
        --cache.count;
        cache.frames[i] = cache.frames[cache.count];
        cache.sizes[i] = cache.sizes[cache.count];
        return frame;
    }
    return ::operator new(size);
}

void TaskPromiseBase::operator delete(void* frame, std::size_t size) noexcept {
    FrameCache& cache = t_frames;
    if (!kCacheFrames || !frame || cache.count == FrameCache::kEntries) return ::operator delete(frame);
    cache.frames[cache.count] = frame;
    cache.sizes[cache.count] = size;
    ++cache.count;
}

bool ChainCancelled(const TaskPromiseBase& task) noexcept {
    for (const TaskPromiseBase* t = &task; t; t = t->parent)
        if (t->token.IsCancellationRequested()) return true;
    return false;
}

void CancelChain(TaskPromiseBase& member) noexcept {
    TaskPromiseBase* root = &member;
    for (;;) {
        // Already going: the frame being destroyed takes this one with it.
        if (root->destroying) return;
        if (!root->parent) break;
        root = root->parent;
    }
    DestroyRoot(*root);
}

void ReleaseOwned(TaskPromiseBase& task) noexcept {
    if (task.state == TaskPromiseBase::State::Done && task.exception && !task.exceptionObserved)
        ReportUnobserved(task.exception);
    // A parent still awaiting this task could never continue: end its chain too.
    TaskPromiseBase* stranded = (task.state != TaskPromiseBase::State::Done && task.continuation) ? task.parent : nullptr;
    task.owner = nullptr;
    task.destroying = true;
    task.self.destroy();
    if (stranded) CancelChain(*stranded);
}

void StartOwned(TaskPromiseBase& task) {
    if (task.state != TaskPromiseBase::State::Created) throw std::logic_error("The task has already started.");
    if (task.token.IsCancellationRequested()) {
        DestroyRoot(task);
        return;
    }
    task.state = TaskPromiseBase::State::Running;
    task.self.resume();
}

void Detach(TaskPromiseBase& task) {
    if (task.continuation) {
        throw std::logic_error("A task that is being awaited cannot be forgotten.");
    }
    task.owner = nullptr;
    task.detached = true;
    switch (task.state) {
        case TaskPromiseBase::State::Created:
            if (task.token.IsCancellationRequested()) {
                DestroyRoot(task);
                return;
            }
            task.state = TaskPromiseBase::State::Running;
            task.self.resume();
            return;
        case TaskPromiseBase::State::Running:
            return;  // frees itself when it ends
        case TaskPromiseBase::State::Done:
            if (task.exception && !task.exceptionObserved) ReportUnobserved(task.exception);
            task.destroying = true;
            task.self.destroy();
            return;
    }
}

bool AttachAwaiter(TaskPromiseBase& child, std::coroutine_handle<> awaiter, TaskPromiseBase* awaitingTask) {
    if (child.continuation) throw std::logic_error("The task is already being awaited.");
    child.continuation = awaiter;
    child.parent = awaitingTask;
    if (awaitingTask && !child.token.CanBeCancelled()) child.token = awaitingTask->token;
    if (child.state != TaskPromiseBase::State::Created) return true;  // started elsewhere: wait for its end
    // Run the child here rather than by a transfer from the awaiter: a child that ends without
    // suspending hands back by returning, so a loop over such children never deepens the stack
    // (a symmetric transfer needs a tail call that -O0 and sanitizer builds do not make).
    child.state = TaskPromiseBase::State::Running;
    child.startingInline = true;
    child.self.resume();
    child.startingInline = false;
    return child.state != TaskPromiseBase::State::Done;
}

void DetachAwaiter(TaskPromiseBase& child) noexcept {
    if (child.state == TaskPromiseBase::State::Done) return;
    child.continuation = {};
    child.parent = nullptr;
}

void CheckResult(const TaskOwnerSlot& slot, TaskPromiseBase* task) {
    if (slot.cancelled) throw TaskCanceledError("The task was cancelled.");
    if (!task) throw std::logic_error("The task is empty.");
    if (task->state != TaskPromiseBase::State::Done) throw std::logic_error("The task has not completed.");
    if (task->exception) {
        task->exceptionObserved = true;
        std::rethrow_exception(task->exception);
    }
}

void ReportUnobserved(const std::exception_ptr& error) noexcept {
    try {
        std::string text;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text = DemangledTypeName(typeid(e)) + ": " + e.what();
        } catch (...) {
            text = "unknown exception";
        }
        Log::Exception("Unobserved exception in an asynchronous task: " + text);
    } catch (...) {
        // Nowhere left to report to; never let it escape a frame's end.
    }
}

std::coroutine_handle<> TaskPromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    TaskPromiseBase& task = *promise;
    task.state = State::Done;
    if (task.startingInline) return std::noop_coroutine();  // its awaiter goes on without suspending
    if (task.continuation) {
        // The awaiting chain was cancelled while this task ran: it must not resume.
        if (task.parent && ChainCancelled(*task.parent)) {
            CancelChain(*task.parent);  // may free this frame too: touch nothing after it
            return std::noop_coroutine();
        }
        return task.continuation;
    }
    if (task.detached) {
        if (task.exception) ReportUnobserved(task.exception);
        task.destroying = true;
        task.self.destroy();
    }
    return std::noop_coroutine();
}

}  // namespace engine::detail
