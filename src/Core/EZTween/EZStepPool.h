#pragma once
// EZStepPool: the idle steps of every queue, handed out oldest first. It starts with room for
// 127 and grows without bound; per-frame animation chains allocate no steps once it is warm.
// One pool for the whole run (steps hold no engine state); main thread only.
#include <cstddef>
#include <memory>

#include "Core/EZTween/EZStep.h"

namespace Core::EZTween {

class EZStepPool {
public:
    // The oldest idle step with its fields overwritten, or a new step when none is idle.
    static std::unique_ptr<EZStep> Get(EZAction action, float duration);
    // Takes a step back; its callbacks are released at once.
    static void Remove(std::unique_ptr<EZStep> step);
    static size_t IdleCount();

    EZStepPool() = delete;
};

}  // namespace Core::EZTween
