#pragma once
// One item on a conveyor belt and where it stands on its branch.
#include <glm/glm.hpp>

#include "Modules/Conveyor/ConveyorBranch.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Object.h"

namespace Modules::Conveyor {

struct ConveyorEntry {
    ConveyorEntry(Stacking::Core::VMStackable& stackable, ConveyorBranch& branch)
        : Stackable(&stackable), Branch(&branch), Position(stackable.transform().position()) {}

    float Progress = 0.0f;  // normalized position along the branch [0..1]
    engine::Ref<Stacking::Core::VMStackable> Stackable;
    ConveyorBranch* Branch;  // one of its line's branches (their list is fixed after loading)
    // Where the belt last put the item (world), so stations need not read its transform back.
    glm::vec3 Position{0.0f};
};

}  // namespace Modules::Conveyor
