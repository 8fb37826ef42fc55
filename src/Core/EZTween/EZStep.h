#pragma once
// EZStep: one timed step of a queue. Steps are recycled through EZStepPool, so a step's fields
// are overwritten on reuse and its callbacks are released when it goes back.
//
// What a running frame reads of a step (its action, origin, duration and kind) comes first, on
// the step's first cache line, so advancing a step touches one line.
#include <cstddef>
#include <functional>

#include "Core/EZTween/EZData.h"

namespace Core::EZTween {

using EZAction = std::function<void(const EZData&)>;

struct EZStep {
    // How the queue treats the step: a timed step calls Action; a wait asks Condition every
    // tick and ends when it answers true; the loop marker turns looping on when it completes.
    enum class Kind { Timed, Wait, Loop };

    EZStep(EZAction action, float duration) : Action(std::move(action)), Duration(duration) {}

    EZAction Action;
    double Origin = 0;  // when the step began, while it is its queue's current timed step
    float Duration = 0;
    Kind StepKind = Kind::Timed;
    std::function<bool()> Condition;

    // Steps come from slabs of 128-byte blocks, each starting a cache line: the hot part above
    // is one line, and steps made one after the other lie side by side, so a pass over queues
    // started together streams through memory. Blocks are taken from plain operator new (the
    // benchmarks' allocation counters see them) and kept for the run; a freed step's block is
    // the next one handed out. Without the slabs under AddressSanitizer. Main thread only.
    static void* operator new(size_t size);
    static void operator delete(void* step) noexcept;
};

}  // namespace Core::EZTween
