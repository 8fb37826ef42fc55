#pragma once
// Walks to the target and hands over, one per 0.1 s of real time while within its radius, the
// topmost item the target accepts, until nothing carried fits or the target is gone, disabled
// or full.
#include "Modules/StackWorker/IWorkerTarget.h"
#include "Modules/StackWorker/SWorkerAbstract.h"
#include "engine/Object.h"

namespace Modules::StackWorker {

class SWorkerDeliver : public SWorkerAbstract {
public:
    static constexpr int Slot = 4;  // in the worker's reused states
    explicit SWorkerDeliver(IWorkerTarget* target);

    engine::Ref<IWorkerTarget> Current;
    double ReadyTime = 0;

    void Enter() override;
    void Tick() override;
};

}  // namespace Modules::StackWorker
