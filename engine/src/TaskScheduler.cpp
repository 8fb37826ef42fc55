#include "engine/TaskScheduler.h"

#include <stdexcept>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr double kDelayTolerance = 1e-9;  // sums of fixed steps are not exact

void LinkBefore(detail::WaitLink& position, detail::WaitLink& link) noexcept {
    link.prev = position.prev;
    link.next = &position;
    position.prev->next = &link;
    position.prev = &link;
}

void Unlink(detail::WaitLink& link) noexcept {
    link.prev->next = link.next;
    link.next->prev = link.prev;
    link.prev = link.next = nullptr;
}

}  // namespace

TaskScheduler::TaskScheduler(const TimeState& time) : _time(time) {
    _update.prev = _update.next = &_update;
    _endOfFrame.prev = _endOfFrame.next = &_endOfFrame;
}

TaskScheduler::~TaskScheduler() { CancelAll(); }

double TaskScheduler::Now(TimeKind kind) const noexcept {
    // Unscaled delays count the clamped delta, like Time.unscaledTime: a long frame (a stall, a
    // slow machine) gives a delay no more time than the game itself advanced.
    return kind == TimeKind::Scaled ? _time.time : _time.unscaledTime;
}

void TaskScheduler::Add(Wait& wait) {
    const bool endOfFrame = wait._kind == Wait::Kind::EndOfFrame;
    LinkBefore(endOfFrame ? _endOfFrame : _update, wait);
    ++(endOfFrame ? _endOfFrameCount : _updateCount);
    wait._scheduler = this;
}

void TaskScheduler::Remove(Wait& wait) noexcept {
    detail::WaitLink& link = wait;
    if (_walkNext == &link) _walkNext = link.next;
    if (_walkCurrent == &wait) _walkCurrent = nullptr;
    Unlink(link);
    --(wait._kind == Wait::Kind::EndOfFrame ? _endOfFrameCount : _updateCount);
    wait._scheduler = nullptr;
}

void TaskScheduler::RunUpdatePoint() { Walk(_update, true); }

void TaskScheduler::RunEndOfFrame() { Walk(_endOfFrame, false); }

void TaskScheduler::Walk(detail::WaitLink& head, bool updatePoint) {
    if (_walking) throw std::logic_error("The task scheduler's points do not nest.");
    _walking = true;
    // Entries that begin waiting during this walk land after the marker: the next walk's.
    LinkBefore(head, _marker);
    for (detail::WaitLink* link = head.next; link != &_marker; link = _walkNext) {
        _walkNext = link->next;
        Visit(static_cast<Wait&>(*link), updatePoint);
    }
    Unlink(_marker);
    _walkNext = nullptr;
    _walking = false;
}

void TaskScheduler::Visit(Wait& wait, bool updatePoint) {
    detail::TaskPromiseBase* task = wait._task;
    if (task && detail::ChainCancelled(*task)) {
        Remove(wait);
        detail::CancelChain(*task);
        return;
    }
    if (updatePoint) {
        bool due = true;
        bool ranUserCode = false;
        std::exception_ptr error;
        switch (wait._kind) {
            case Wait::Kind::Delay:
                due = Now(wait._timeKind) - wait._start >= wait._seconds - kDelayTolerance;
                break;
            case Wait::Kind::NextFrame:
            case Wait::Kind::EndOfFrame:
                break;
            case Wait::Kind::Predicate:
            case Wait::Kind::Poll:
                ranUserCode = true;
                _walkCurrent = &wait;
                try {
                    due = wait._kind == Wait::Kind::Predicate ? wait._predicate() : wait._poll(wait._context);
                } catch (...) {
                    error = std::current_exception();
                    due = true;
                }
                // The condition may have destroyed its own frame (and this wait with it).
                if (_walkCurrent != &wait) return;
                _walkCurrent = nullptr;
                break;
        }
        if (!due) return;
        if (ranUserCode) {
            wait._error = std::move(error);
            if (task && detail::ChainCancelled(*task)) {
                Remove(wait);
                detail::CancelChain(*task);
                return;
            }
        }
    }
    std::coroutine_handle<> awaiter = wait._awaiter;
    Remove(wait);
    Resume(awaiter);
}

void TaskScheduler::Resume(std::coroutine_handle<> awaiter) noexcept {
    // Tasks keep their exceptions; only a foreign coroutine type can throw out of resume().
    Guarded(nullptr, [awaiter] { awaiter.resume(); });
}

void TaskScheduler::CancelAll() {
    auto first = [this](detail::WaitLink& head) -> Wait* {
        for (detail::WaitLink* link = head.next; link != &head; link = link->next)
            if (link != &_marker) return static_cast<Wait*>(link);
        return nullptr;
    };
    // Destroying a chain can destroy other waits and start new ones: take the first each time.
    for (;;) {
        Wait* wait = first(_update);
        if (!wait) wait = first(_endOfFrame);
        if (!wait) return;
        detail::TaskPromiseBase* task = wait->_task;
        Remove(*wait);
        if (task) detail::CancelChain(*task);
    }
}

}  // namespace engine
