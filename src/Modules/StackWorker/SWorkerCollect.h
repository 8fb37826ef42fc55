#pragma once
// Holds the source's lock, walks to it and loads one item per 0.1 s of real time while within
// its radius, until the stack is full or the source is gone, inactive or empty. A source
// destroyed meanwhile reads as none; the exit releases only a live source.
#include "Modules/StackWorker/IWorkerSource.h"
#include "Modules/StackWorker/SWorkerAbstract.h"
#include "engine/Object.h"

namespace Modules::StackWorker {

class SWorkerCollect : public SWorkerAbstract {
public:
    static constexpr int Slot = 2;  // in the worker's reused states
    explicit SWorkerCollect(IWorkerSource* source);

    engine::Ref<IWorkerSource> Current;
    double ReadyTime = 0;

    void Enter() override;
    void Exit() override;
    void Tick() override;
};

}  // namespace Modules::StackWorker
