#pragma once
// EZQueue: a queue of timed steps, advanced once per frame at the engine's end-of-frame point
// (after every LateUpdate) on real time, so animations keep their pace whatever the time scale.
//
//   EZ::Spawn()->Delay(0.5f).Tween(0.3f, [item](const EZData& d) { item->Move(d.QuadOut()); }).Call(land);
//
// Steps added during a frame are first processed at the end of that frame; a finished step's
// overshoot carries into the next one, so a chain keeps its total time; every timed step with
// an action gets its last call with Linear exactly 1. Closures hold engine::Ref, never raw
// pointers: a step touching a destroyed object throws MissingReferenceError, which ends the
// queue with the warning "EZ interrupted. {0}" (other queues go on).
//
// Choices where the plain algorithm would fail:
// - Clear() or Forward() from inside a step's callback ends that tick at once: nothing of the
//   old queue runs after it, and steps the callback adds afterwards wait for the next tick.
// - One slot per queue: a queue cleared and refilled before the runner's next pass keeps its
//   slot (it is advanced once per frame, not twice).
// - A looped queue makes at most one pass per tick over steps that take no time, so a loop of
//   zero-length steps cannot freeze the frame; passes that consume time repeat as the elapsed
//   time demands, so a looped chain still keeps its pace after a long frame.
// - Forward() first empties the queue, then calls the taken actions with Linear 1 in order;
//   steps those actions add are kept and run from the next tick. Wait steps and the loop
//   marker have no end to jump to and are skipped.
// - Cleared and forwarded steps go back to the step pool (the step whose callback is running
//   goes back once that callback returns).
// - Step origins are kept in double precision (float seconds lose whole frames after a day).
// One runner advances every running queue in a single pass over an array of slots (a queue and
// its current timed step, whose origin and duration sit on the line of its callback), so a
// frame touches one line of a running step and nothing of its queue; anything else (a step ending, a wait, a queue changed since the last
// pass) goes through the queue itself. The runner is one engine task, alive while any queue
// runs; every queue advances at its place among the end-of-frame waiters, and a queue started
// during a pass is first advanced by the next one. Running queues allocate nothing per frame;
// starting a queue allocates nothing once the step pool is warm. Main thread only.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "Core/EZTween/EZRing.h"
#include "Core/EZTween/EZStep.h"

namespace Core::EZTween {

class EZ;

class EZQueue : public std::enable_shared_from_this<EZQueue> {
public:
    static constexpr float DefaultDuration = 0.3f;
    static constexpr float YieldDuration = 0.001f;
    static constexpr size_t InitialCapacity = 13;

    // Queues are made by EZ::Spawn() only: their runner keeps them alive while they run.
    class SpawnKey {
        friend class EZ;
        SpawnKey() = default;
    };
    explicit EZQueue(SpawnKey);
    ~EZQueue();
    EZQueue(const EZQueue&) = delete;
    EZQueue& operator=(const EZQueue&) = delete;

    // A step of `duration` seconds calling `action` every frame.
    EZQueue& Tween(float duration, EZAction action);
    EZQueue& Tween(EZAction action) { return Tween(DefaultDuration, std::move(action)); }
    // A step of no duration: `action` runs once, with Linear 1 and Time 0.
    EZQueue& Call(EZAction action);
    template <class F>
        requires(std::invocable<F&> && !std::invocable<F&, const EZData&>)
    EZQueue& Call(F action) {
        return Call(EZAction([action = std::move(action)](const EZData&) mutable { action(); }));
    }
    EZQueue& Delay(float duration);
    EZQueue& Yield();
    // Asks `condition` every tick; the next step starts counting when it answers true.
    EZQueue& Wait(std::function<bool()> condition);
    // From this step on, every finished step goes to the back of the queue.
    EZQueue& Loop();
    void Unloop() { _isLooped = false; }
    // Drops every step and stops.
    void Clear();
    // Finishes every step at once (see above) and stops.
    void Forward();

    bool IsRunning() const { return _run; }
    bool IsLooped() const { return _isLooped; }
    size_t Count() const { return _queue.size(); }

private:
    friend struct EZRunner;
    static constexpr size_t NotListed = static_cast<size_t>(-1);

    EZQueue& Add(EZStep::Kind kind, float duration, EZAction action);
    void Run();
    void Tick(double now);
    void GoNext();
    void Invoke(EZStep& step, float linear, float time);
    bool Ask(EZStep& step);
    void Recycle(std::unique_ptr<EZStep> step);
    // The queue changed: the runner's copy of its current step is stale.
    void Touch();

    EZRing<std::unique_ptr<EZStep>> _queue;  // its storage comes from, and goes back to, a spare list
    double _stepOrigin = 0;
    bool _isLooped = false;
    bool _run = false;
    uint64_t _epoch = 0;                 // bumped by Clear: a tick compares it after each callback
    size_t _slot = NotListed;            // its slot in the runner while listed there
    std::shared_ptr<EZQueue> _self;      // keeps a listed queue alive without its owner
};

}  // namespace Core::EZTween
