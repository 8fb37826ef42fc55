#pragma once
// EZStep: one timed step of a queue. Steps are recycled through EZStepPool, so a step's fields
// are overwritten on reuse and its callbacks are released when it goes back.
#include <functional>

#include "Core/EZTween/EZData.h"

namespace Core::EZTween {

using EZAction = std::function<void(const EZData&)>;

struct EZStep {
    // How the queue treats the step: a timed step calls Action; a wait asks Condition every
    // tick and ends when it answers true; the loop marker turns looping on when it completes.
    enum class Kind { Timed, Wait, Loop };

    EZStep(EZAction action, float duration) : Duration(duration), Action(std::move(action)) {}

    float Duration = 0;
    EZAction Action;
    std::function<bool()> Condition;
    Kind StepKind = Kind::Timed;
};

}  // namespace Core::EZTween
