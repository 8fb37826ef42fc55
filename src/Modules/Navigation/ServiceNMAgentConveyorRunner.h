#pragma once
// Runs every enabled moving walkway once per frame, late in the frame.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Navigation/NMAgentConveyor.h"

namespace Modules::Navigation {

class ServiceNMAgentConveyorRunner : public ::Core::MVVM::ZelBehaviour {
public:
    static ::Core::DependencyManagement::EntitySet<NMAgentConveyor>& Set() { return NMAgentConveyor::Set(); }

    void LateUpdate() override {
        for (NMAgentConveyor* walkway : Set())
            if (walkway) walkway->Tick();
    }
};

}  // namespace Modules::Navigation
