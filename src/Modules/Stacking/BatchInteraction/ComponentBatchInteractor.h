#pragma once
// A carrier's interactor: every `cooldown` seconds of real time (whatever the time scale), each
// enabled interaction area holding the carrier's stack moves one item. A hidden stack starts no
// tick.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/Stacking/BatchInteraction/BatchInteractionArea.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/FieldVisitor.h"

namespace Modules::Stacking::BatchInteraction {

class ComponentBatchInteractor : public ::Core::MVVM::ComponentBehaviour<Core::VMStack> {
public:
    float cooldown = 0.1f;

    static ::Core::DependencyManagement::EntitySet<BatchInteractionArea>& Interactors() {
        return BatchInteractionArea::Set();
    }

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
    // One frame's work (Update).
    void Tick(double now);

private:
    double _readyTime = 0;
};

}  // namespace Modules::Stacking::BatchInteraction
