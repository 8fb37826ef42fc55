#include "Core/EZTween/EZQueue.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Core/EZTween/EZStepPool.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Wait.h"

namespace Core::EZTween {

namespace {
double Now() { return engine::Time::realtimeSinceStartup(); }

// Negative and NaN durations make no sense for a step: they count as no time.
float Sanitize(float duration) { return duration > 0 ? duration : 0.0f; }

std::string Describe(const std::exception& e) { return engine::DemangledTypeName(typeid(e)) + ": " + e.what(); }
}  // namespace

// The queue's runner: one coroutine per running queue, resumed at every end-of-frame point.
// It holds the queue, so a running queue outlives its owner's handle.
struct EZQueueRunner {
    static engine::Task<> Loop(std::shared_ptr<EZQueue> self) {
        EZQueue& queue = *self;
        // Also runs when the engine tears the waiting runner down.
        struct Scope {
            EZQueue& queue;
            ~Scope() {
                queue._runnerActive = false;
                queue._run = false;
            }
        } scope{queue};
        while (queue._run) {
            co_await engine::EndOfFrame();
            if (!queue._run) break;
            try {
                queue.Tick();
            } catch (const std::exception& e) {
                queue.Clear();
                engine::Log::Warning(engine::Format("EZ interrupted. {0}", Describe(e)));
            } catch (...) {
                queue.Clear();
                engine::Log::Warning(engine::Format("EZ interrupted. {0}", "unknown exception"));
            }
        }
    }
};

// Marks the step whose callback runs, so that dropping it during the callback defers its
// return to the pool (its callback object must outlive the call).
struct EZQueue::InvokeScope {
    EZQueue& queue;
    InvokeScope(EZQueue& q, EZStep& step) : queue(q) { queue._invoking = &step; }
    ~InvokeScope() {
        queue._invoking = nullptr;
        if (queue._invokingRetired) EZStepPool::Remove(std::move(queue._invokingRetired));
    }
    InvokeScope(const InvokeScope&) = delete;
    InvokeScope& operator=(const InvokeScope&) = delete;
};

EZQueue::EZQueue(SpawnKey) {}

EZQueue::~EZQueue() {
    while (!_queue.empty()) EZStepPool::Remove(_queue.pop_front());
}

EZQueue& EZQueue::Tween(float duration, EZAction action) {
    return Add(EZStep::Kind::Timed, duration, std::move(action));
}

EZQueue& EZQueue::Call(EZAction action) { return Add(EZStep::Kind::Timed, 0, std::move(action)); }

EZQueue& EZQueue::Delay(float duration) { return Add(EZStep::Kind::Timed, duration, nullptr); }

EZQueue& EZQueue::Yield() { return Add(EZStep::Kind::Timed, YieldDuration, nullptr); }

EZQueue& EZQueue::Wait(std::function<bool()> condition) {
    if (!condition) throw std::invalid_argument("EZQueue::Wait needs a condition.");
    std::unique_ptr<EZStep> step = EZStepPool::Get(nullptr, std::numeric_limits<float>::max());
    step->StepKind = EZStep::Kind::Wait;
    step->Condition = std::move(condition);
    _queue.push_back(std::move(step));
    Run();
    return *this;
}

EZQueue& EZQueue::Loop() { return Add(EZStep::Kind::Loop, 0, nullptr); }

EZQueue& EZQueue::Add(EZStep::Kind kind, float duration, EZAction action) {
    std::unique_ptr<EZStep> step = EZStepPool::Get(std::move(action), Sanitize(duration));
    step->StepKind = kind;
    _queue.push_back(std::move(step));
    Run();
    return *this;
}

void EZQueue::Run() {
    if (_run) return;
    const double now = Now();
    _run = true;
    _stepOrigin = now;
    if (_runnerActive) return;  // the waiting runner goes on with the refilled queue
    _runnerActive = true;
    try {
        EZQueueRunner::Loop(shared_from_this()).Forget();
    } catch (...) {
        _runnerActive = false;
        _run = false;
        throw;
    }
}

void EZQueue::Tick() {
    const uint64_t epoch = _epoch;
    const double now = Now();
    size_t passLeft = _queue.size();
    double passTime = 0;
    while (!_queue.empty()) {
        EZStep& step = *_queue.front();
        if (step.StepKind == EZStep::Kind::Wait) {
            if (Ask(step) && _epoch == epoch) {
                _stepOrigin = now;
                GoNext();
            }
            return;
        }
        const double duration = step.Duration;
        const double elapsed = now - _stepOrigin;
        if (elapsed < duration) {
            if (step.Action) Invoke(step, static_cast<float>(elapsed / duration), static_cast<float>(elapsed));
            return;
        }
        if (step.StepKind == EZStep::Kind::Loop) {
            _isLooped = true;
        } else if (step.Action) {
            Invoke(step, 1.0f, step.Duration);
            if (_epoch != epoch) return;  // cleared or forwarded inside: the old queue is gone
        }
        _stepOrigin += duration;
        GoNext();
        if (_isLooped) {
            passTime += duration;
            if (--passLeft == 0) {
                if (passTime <= 0) return;  // a pass that took no time: the rest waits a frame
                passLeft = _queue.size();
                passTime = 0;
            }
        }
    }
    _run = false;
}

void EZQueue::GoNext() {
    std::unique_ptr<EZStep> step = _queue.pop_front();
    if (_isLooped) _queue.push_back(std::move(step));
    else Recycle(std::move(step));
}

void EZQueue::Invoke(EZStep& step, float linear, float time) {
    InvokeScope scope(*this, step);
    step.Action(EZData(*this, linear, time));
}

bool EZQueue::Ask(EZStep& step) {
    InvokeScope scope(*this, step);
    return step.Condition();
}

void EZQueue::Recycle(std::unique_ptr<EZStep> step) {
    if (step.get() == _invoking) _invokingRetired = std::move(step);
    else EZStepPool::Remove(std::move(step));
}

void EZQueue::Clear() {
    ++_epoch;
    while (!_queue.empty()) Recycle(_queue.pop_front());
    _isLooped = false;
    _run = false;
}

void EZQueue::Forward() {
    const std::shared_ptr<EZQueue> keep = weak_from_this().lock();  // an action may drop the owner's handle
    EZRing<std::unique_ptr<EZStep>> taken;
    taken.swap(_queue);
    Clear();
    // Every taken step goes back to the pool, also when an action throws.
    struct Drain {
        EZQueue& queue;
        EZRing<std::unique_ptr<EZStep>>& steps;
        ~Drain() {
            while (!steps.empty()) queue.Recycle(steps.pop_front());
        }
    } drain{*this, taken};
    for (size_t i = 0; i < taken.size(); ++i) {
        EZStep& step = *taken[i];
        if (step.StepKind == EZStep::Kind::Timed && step.Action) step.Action(EZData(*this, 1.0f, step.Duration));
    }
    // Reuse the taken ring's storage when the actions queued nothing.
    if (_queue.empty() && _queue.capacity() < taken.capacity()) {
        while (!taken.empty()) Recycle(taken.pop_front());
        _queue.swap(taken);
    }
}

}  // namespace Core::EZTween
