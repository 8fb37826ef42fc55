#pragma once
// TaskScheduler: resumes waiting coroutines at the frame's two points. Owned by the Engine,
// which calls RunUpdatePoint at frame step 4 and RunEndOfFrame at step 7; waits reach it
// through Engine::Current().scheduler().
//
// - Two ordered lists: one for update-point waits (delays, next frame, conditions, polls), one
//   for end-of-frame waits. Due entries resume in the order they began waiting; an entry added
//   during a walk waits for the next walk (a marker closes the walk at its start).
// - The lists are intrusive (the Wait in the coroutine frame is the node), so registering,
//   unregistering and walking never allocate, and a Wait destroyed while registered unlinks
//   itself, even in the middle of a walk.
// - Cancellation: at every walk each entry's chain (the waiting task and every task awaiting
//   it) is checked, and again right before a resume when a condition ran user code. A fired
//   token ends the whole chain without resuming it (see CancelChain in TaskPromise.h).
// - CancelAll (and the destructor) ends every waiting chain without resuming it. A coroutine
//   that is not a Task is only unregistered: its frame belongs to someone else.
// - Walks do not nest: starting one from inside a resumed coroutine throws std::logic_error.
// Main thread only.
#include <cstddef>

#include "engine/Time.h"
#include "engine/Wait.h"

namespace engine {

class TaskScheduler {
public:
    explicit TaskScheduler(const TimeState& time);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Frame step 4: resumes due update-point waits.
    void RunUpdatePoint();
    // Frame step 7: resumes every end-of-frame wait begun before this point.
    void RunEndOfFrame();
    // Ends every waiting chain without resuming it (the engine calls it before tearing down).
    void CancelAll();

    // The clock a delay of that kind measures.
    double Now(TimeKind kind) const noexcept;
    size_t WaitingCount() const noexcept { return _updateCount + _endOfFrameCount; }
    size_t UpdateWaitingCount() const noexcept { return _updateCount; }
    size_t EndOfFrameWaitingCount() const noexcept { return _endOfFrameCount; }

private:
    friend class Wait;

    void Add(Wait& wait);
    void Remove(Wait& wait) noexcept;
    void Walk(detail::WaitLink& head, bool updatePoint);
    void Visit(Wait& wait, bool updatePoint);
    static void Resume(std::coroutine_handle<> awaiter) noexcept;

    const TimeState& _time;
    detail::WaitLink _update;      // sentinel of the update-point list
    detail::WaitLink _endOfFrame;  // sentinel of the end-of-frame list
    detail::WaitLink _marker;      // closes the running walk
    detail::WaitLink* _walkNext = nullptr;
    Wait* _walkCurrent = nullptr;  // cleared when the visited wait goes away mid-visit
    bool _walking = false;
    size_t _updateCount = 0;
    size_t _endOfFrameCount = 0;
};

}  // namespace engine
