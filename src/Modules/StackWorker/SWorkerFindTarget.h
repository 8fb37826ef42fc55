#pragma once
// Stands still and looks for a target every frame: a target that is not full and takes some
// landed item of the stack (IWorkerTarget::Accepts), drawn at random. After the worker's
// patience (game time) it waits at the recycle point instead, still searching.
#include "Core/DependencyManagement/EntitySet.h"
#include "Modules/StackWorker/IWorkerTarget.h"
#include "Modules/StackWorker/SWorkerAbstract.h"

namespace Modules::StackWorker {

class SWorkerFindTarget : public SWorkerAbstract {
public:
    static constexpr int Slot = 3;  // in the worker's reused states
    static ::Core::DependencyManagement::EntitySet<IWorkerTarget>& Set();

    double StartTime = 0;

    void Enter() override;
    void Tick() override;

    // A random target that would take something the worker carries now, or none.
    static IWorkerTarget* ChooseTarget(VMStackWorker& worker);
};

}  // namespace Modules::StackWorker
