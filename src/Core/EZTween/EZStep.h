#pragma once
// EZStep: one timed step of a queue. Steps are recycled through EZStepPool, so a step's fields
// are overwritten on reuse and its callbacks are released when it goes back.
//
// A step is one cache line (its callback, origin, duration and kind), so advancing a step
// touches one line and a pass over steps made together streams through memory.
#include <cstddef>
#include <functional>
#include <new>

#include "Core/EZTween/EZData.h"

namespace Core::EZTween {

using EZAction = std::function<void(const EZData&)>;

struct EZStep {
    // How the queue treats the step: a timed step calls Action; a wait asks Condition every
    // tick and ends when it answers true; the loop marker turns looping on when it completes.
    enum class Kind : unsigned char { Timed, Wait, Loop };

    EZStep(EZAction action, float duration) : Action(std::move(action)), Duration(duration) {}
    ~EZStep() {
        if (StepKind == Kind::Wait) Condition.~function();
        else Action.~EZAction();
    }
    EZStep(const EZStep&) = delete;
    EZStep& operator=(const EZStep&) = delete;

    // A step is either timed (or the loop marker) or a wait, never both, so the two callbacks
    // share their storage and a step fits one cache line. Change kinds only through these.
    void MakeWait(std::function<bool()> condition) {
        if (StepKind == Kind::Wait) {
            Condition = std::move(condition);
            return;
        }
        Action.~EZAction();
        new (&Condition) std::function<bool()>(std::move(condition));
        StepKind = Kind::Wait;
    }
    // Back to a timed step (or the loop marker) without callbacks.
    void MakeTimed(Kind kind = Kind::Timed) {
        if (StepKind == Kind::Wait) {
            Condition.~function();
            new (&Action) EZAction();
        } else {
            Action = nullptr;
        }
        StepKind = kind;
    }

    union {
        EZAction Action;                  // timed steps and the loop marker
        std::function<bool()> Condition;  // wait steps
    };
    double Origin = 0;  // when the step began, while it is its queue's current timed step
    float Duration = 0;
    Kind StepKind = Kind::Timed;

    // Steps come from slabs of 64-byte blocks, each one cache line, and steps made one after
    // the other lie side by side, so a pass over queues
    // started together streams through memory. Blocks are taken from plain operator new (the
    // benchmarks' allocation counters see them) and kept for the run; a freed step's block is
    // the next one handed out. Without the slabs under AddressSanitizer. Main thread only.
    static void* operator new(size_t size);
    static void operator delete(void* step) noexcept;
};

}  // namespace Core::EZTween
