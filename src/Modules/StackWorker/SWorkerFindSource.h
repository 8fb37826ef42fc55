#pragma once
// Waits near the chill point and looks for a source every frame.
//
// The choice: of the sources that are free, not empty, hold mostly a type the worker fetches and
// can carry, that some target with room accepts, and (when the worker already carries items)
// that the worker already carries, keep the fullest (fewest free slots), of those the highest
// priority, then take the nearest or, with even odds, a random one. The table is the worker's
// own scratch list, so a search allocates nothing.
#include "Core/DependencyManagement/EntitySet.h"
#include "Modules/StackWorker/IWorkerSource.h"
#include "Modules/StackWorker/IWorkerTarget.h"
#include "Modules/StackWorker/SWorkerAbstract.h"

namespace Modules::StackWorker {

class SWorkerFindSource : public SWorkerAbstract {
public:
    static constexpr int Slot = 1;  // in the worker's reused states
    static ::Core::DependencyManagement::EntitySet<IWorkerSource>& Sources();
    static ::Core::DependencyManagement::EntitySet<IWorkerTarget>& Targets();

    void Enter() override;
    void Tick() override;

    // The source the worker would go to now, or none.
    static IWorkerSource* ChooseSource(VMStackWorker& worker);
};

}  // namespace Modules::StackWorker
