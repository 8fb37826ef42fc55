#include "Core/EZTween/EZStepPool.h"

#include "Core/EZTween/EZRing.h"

namespace Core::EZTween {

namespace {
EZRing<std::unique_ptr<EZStep>>& StepPool() {
    static EZRing<std::unique_ptr<EZStep>> pool(127);
    return pool;
}
}  // namespace

std::unique_ptr<EZStep> EZStepPool::Get(EZAction action, float duration) {
    auto& pool = StepPool();
    if (pool.empty()) return std::make_unique<EZStep>(std::move(action), duration);
    std::unique_ptr<EZStep> step = pool.pop_front();
    step->Duration = duration;
    step->Action = std::move(action);
    step->StepKind = EZStep::Kind::Timed;
    return step;
}

void EZStepPool::Remove(std::unique_ptr<EZStep> step) {
    if (!step) return;
    // Captured references must not outlive the step's use.
    step->Action = nullptr;
    step->Condition = nullptr;
    StepPool().push_back(std::move(step));
}

size_t EZStepPool::IdleCount() { return StepPool().size(); }

}  // namespace Core::EZTween
