#include "Core/EZTween/EZQueue.h"

#include <exception>
#include <limits>
#include <vector>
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

// The runner of every queue: one engine task waiting at the end-of-frame point while any queue
// is listed. Its slots are contiguous; a queue started during a pass gets its slot after the
// pass's end and is first advanced at the next frame's end.
struct EZRunner {
    // A queue and its current timed step (null when the queue must tick itself): the pass reads
    // the step's origin and duration where it calls it, so a running step costs one line.
    struct Slot {
        EZStep* step;
        EZQueue* queue;
    };

    std::vector<Slot> slots;
    bool active = false;                 // the runner task exists
    EZStep* invoking = nullptr;          // the step whose callback runs now
    std::unique_ptr<EZStep> retired;     // that step, when dropped during its callback

    static EZRunner& Instance() {
        static EZRunner runner;
        return runner;
    }

    void List(EZQueue& queue) {
        queue._self = queue.shared_from_this();
        queue._slot = slots.size();
        slots.push_back({nullptr, &queue});
        if (active) return;
        active = true;
        try {
            Loop().Forget();
        } catch (...) {
            active = false;
            Unlist(queue);
            slots.pop_back();
            throw;
        }
    }

    static engine::Task<> Loop() {
        // Also runs when the engine tears the waiting runner down.
        struct Scope {
            ~Scope() { Instance().ReleaseAll(); }
        } scope;
        EZRunner& runner = Instance();
        while (!runner.slots.empty()) {
            co_await engine::EndOfFrame();
            runner.Pass();
        }
    }

    // A pass is bound by memory at scale: fetch the step (or the queue) a few slots ahead, and
    // for a step that ends in this pass, its queue and then that queue's ring, which the tick
    // will touch (a looped queue's step ends every round: at 100k queues these are thousands of
    // scattered lines per frame).
    static constexpr size_t kAhead = 64;
    static constexpr size_t kAheadQueue = 32;
    static constexpr size_t kAheadRing = 16;
    static constexpr size_t kDeepFrom = 4096;
    static void Prefetch(const Slot& slot) {
        if (slot.step) {
            __builtin_prefetch(slot.step);
        } else {
            PrefetchQueue(*slot.queue);
        }
    }
    static void PrefetchQueue(const EZQueue& queue) {
        __builtin_prefetch(&queue);
        __builtin_prefetch(reinterpret_cast<const char*>(&queue) + 64);
    }
    static bool Ends(const Slot& slot, double now) { return !slot.step || now - slot.step->Origin >= slot.step->Duration; }

    void Pass() {
        const double now = Now();
        const size_t count = slots.size();
        size_t kept = 0;
        uint64_t ending = 0;
        // Fewer queues stay in the core's own cache, where fetching ahead costs more than it saves.
        const bool deep = count >= kDeepFrom;
        for (size_t i = 0; i < count; ++i) {
            if (i + kAhead < count) Prefetch(slots[i + kAhead]);
            if (deep) {
                // Bit k of `ending`: the slot k places behind i + kAheadQueue ends in this pass.
                ending <<= 1;
                if (i + kAheadQueue < count) {
                    const Slot& ahead = slots[i + kAheadQueue];
                    if (Ends(ahead, now)) {
                        ending |= 1;
                        if (ahead.step) PrefetchQueue(*ahead.queue);
                    }
                }
                if ((ending >> (kAheadQueue - kAheadRing)) & 1) slots[i + kAheadRing].queue->_queue.Prefetch();
            }
            bool ticked = false;
            // The common case: inside a timed step of an unchanged queue (a changed one has no
            // step here), which this touches only to call it.
            if (EZStep* step = slots[i].step) {
                const double elapsed = now - step->Origin;
                const double duration = step->Duration;
                if (elapsed < duration) {
                    ticked = true;
                    if (step->Action) Call(*slots[i].queue, *step, elapsed, duration);
                    // The callback may have grown the array: index it afresh.
                    if (slots[i].step) {
                        Keep(i, kept++);
                        continue;
                    }
                }
            }
            EZQueue& queue = *slots[i].queue;
            if (!ticked && queue._run) {
                Guard(queue, [&] { queue.Tick(now); });
                Refresh(slots[i], queue);
            }
            if (!queue._run) {
                Drop(queue);
                continue;
            }
            Keep(i, kept++);
        }
        for (size_t i = count; i < slots.size(); ++i) Keep(i, kept++);
        slots.resize(kept);
    }

    // A step's callback in the middle of its run, on the pass's fast path.
    void Call(EZQueue& queue, EZStep& step, double elapsed, double duration) {
        EZStep* previous = invoking;
        invoking = &step;
        Guard(queue, [&] { step.Action(EZData(queue, static_cast<float>(elapsed / duration), static_cast<float>(elapsed))); });
        invoking = previous;
        if (retired && retired.get() != previous) EZStepPool::Remove(std::move(retired));
    }

    void Keep(size_t from, size_t to) {
        if (from == to) return;
        slots[to] = slots[from];
        slots[to].queue->_slot = to;
    }

    // A failing step ends its queue with a warning; the other queues go on.
    template <class F>
    static void Guard(EZQueue& queue, F&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            queue.Clear();
            engine::Log::Warning(engine::Format("EZ interrupted. {0}", Describe(e)));
        } catch (...) {
            queue.Clear();
            engine::Log::Warning(engine::Format("EZ interrupted. {0}", "unknown exception"));
        }
    }

    // Copies what the next pass needs when the queue stands on a timed step.
    static void Refresh(Slot& slot, EZQueue& queue) {
        slot.step = nullptr;
        if (!queue._run || queue._queue.empty()) return;
        EZStep& front = *queue._queue.front();
        if (front.StepKind != EZStep::Kind::Timed) return;
        front.Origin = queue._stepOrigin;
        slot.step = &front;
    }

    static void Unlist(EZQueue& queue) {
        queue._slot = EZQueue::NotListed;
        queue._run = false;
    }

    // The queue leaves the runner; its own handle may have been the last one.
    static void Drop(EZQueue& queue) {
        Unlist(queue);
        const std::shared_ptr<EZQueue> self = std::move(queue._self);
    }

    void ReleaseAll() {
        active = false;
        std::vector<Slot> listed;
        listed.swap(slots);
        for (const Slot& slot : listed) Unlist(*slot.queue);
        for (const Slot& slot : listed) Drop(*slot.queue);
        // Keep the storage for the next run, unless a dropped queue's step started another.
        if (slots.empty()) {
            listed.clear();
            slots.swap(listed);
        }
    }
};

// Marks the step whose callback runs, so that dropping it during the callback defers its
// return to the pool (its callback object must outlive the call).
namespace {
struct InvokeScope {
    EZRunner& runner;
    EZStep* previous;
    explicit InvokeScope(EZStep& step) : runner(EZRunner::Instance()), previous(runner.invoking) { runner.invoking = &step; }
    ~InvokeScope() {
        runner.invoking = previous;
        if (runner.retired && runner.retired.get() != previous) EZStepPool::Remove(std::move(runner.retired));
    }
    InvokeScope(const InvokeScope&) = delete;
    InvokeScope& operator=(const InvokeScope&) = delete;
};
}  // namespace

namespace {
// The storage of ended queues' rings, handed to new queues.
std::vector<EZRing<std::unique_ptr<EZStep>>>& SpareRings() {
    static std::vector<EZRing<std::unique_ptr<EZStep>>> spares;
    return spares;
}
}  // namespace

EZQueue::EZQueue(SpawnKey) {
    auto& spares = SpareRings();
    if (spares.empty()) {
        EZRing<std::unique_ptr<EZStep>>(InitialCapacity).swap(_queue);
        return;
    }
    _queue.swap(spares.back());
    spares.pop_back();
}

void EZQueue::Touch() {
    if (_slot != NotListed) EZRunner::Instance().slots[_slot].step = nullptr;
}

EZQueue::~EZQueue() {
    while (!_queue.empty()) EZStepPool::Remove(_queue.pop_front());
    try {
        SpareRings().push_back(std::move(_queue));
    } catch (...) {
        // Without room for a spare, the storage simply goes.
    }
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
    step->MakeWait(std::move(condition));
    _queue.push_back(std::move(step));
    Touch();
    Run();
    return *this;
}

EZQueue& EZQueue::Loop() { return Add(EZStep::Kind::Loop, 0, nullptr); }

EZQueue& EZQueue::Add(EZStep::Kind kind, float duration, EZAction action) {
    std::unique_ptr<EZStep> step = EZStepPool::Get(std::move(action), Sanitize(duration));
    step->StepKind = kind;
    _queue.push_back(std::move(step));
    Touch();
    Run();
    return *this;
}

void EZQueue::Run() {
    if (_run) return;
    _run = true;
    _stepOrigin = Now();
    Touch();
    if (_slot != NotListed) return;  // the listed queue goes on with the refilled steps
    try {
        EZRunner::Instance().List(*this);
    } catch (...) {
        _run = false;
        throw;
    }
}

void EZQueue::Tick(double now) {
    const uint64_t epoch = _epoch;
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
    InvokeScope scope(step);
    step.Action(EZData(*this, linear, time));
}

bool EZQueue::Ask(EZStep& step) {
    InvokeScope scope(step);
    return step.Condition();
}

void EZQueue::Recycle(std::unique_ptr<EZStep> step) {
    EZRunner& runner = EZRunner::Instance();
    if (step.get() == runner.invoking) runner.retired = std::move(step);
    else EZStepPool::Remove(std::move(step));
}

void EZQueue::Clear() {
    ++_epoch;
    Touch();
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
