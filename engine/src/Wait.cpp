/*
 * Builds the waits a coroutine can await and ties each one to the current engine's scheduler while
 * it is in progress. The factory functions choose a kind and its data, registering records the
 * waiting coroutine and adds the wait to the scheduler, and resuming rethrows an error left in the
 * wait.
 */
#include "engine/Wait.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/TaskScheduler.h"

namespace engine {

Wait::Wait(Kind kind, double seconds, TimeKind timeKind, std::function<bool()> predicate, PollFunction poll,
           const void* context) noexcept
    : _predicate(std::move(predicate)),
      _poll(poll),
      _context(context),
      _seconds(seconds),
      _kind(kind),
      _timeKind(timeKind) {}

// A wait destroyed while still registered takes itself out of the scheduler first.
Wait::~Wait() {
    if (_scheduler) _scheduler->Remove(*this);
}

void Wait::Register(std::coroutine_handle<> awaiter, detail::TaskPromiseBase* task) {
    if (_scheduler) throw std::logic_error("This wait is already in progress.");
    TaskScheduler& scheduler = Engine::Current().scheduler();
    _awaiter = awaiter;
    _task = task;
    _error = nullptr;
    // The clock is read at registration, not construction, so a Delay made early counts from the
    // moment it is awaited.
    if (_kind == Kind::Delay) _start = scheduler.Now(_timeKind);
    scheduler.Add(*this);
}

void Wait::await_resume() {
    // The exchange clears the stored error before throwing, so it is raised only once.
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

Wait Delay(double seconds, TimeKind kind) {
    if (std::isnan(seconds)) throw std::invalid_argument("Delay: the duration is not a number.");
    return Wait(Wait::Kind::Delay, seconds, kind);
}

Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }

Wait WaitUntil(std::function<bool()> predicate) {
    if (!predicate) throw std::invalid_argument("WaitUntil: the predicate is empty.");
    return Wait(Wait::Kind::Predicate, 0, TimeKind::Scaled, std::move(predicate));
}

Wait WaitUntil(bool (*poll)(const void* context), const void* context) {
    if (!poll) throw std::invalid_argument("WaitUntil: the poll function is null.");
    return Wait(Wait::Kind::Poll, 0, TimeKind::Scaled, {}, poll, context);
}

Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

}  // namespace engine
