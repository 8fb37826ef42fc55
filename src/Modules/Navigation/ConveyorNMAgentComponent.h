#pragma once
// Marks a walking character as one the moving walkways push. A member of Set while enabled.
#include <glm/glm.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Navigation/NavMeshAgent.h"

namespace Modules::Navigation {

class ConveyorNMAgentComponent : public ::Core::MVVM::ZelBehaviour {
public:
    static ::Core::DependencyManagement::EntitySet<ConveyorNMAgentComponent>& Set() {
        return ::Core::DependencyManagement::ZelLocator::Set<ConveyorNMAgentComponent>();
    }

    engine::NavMeshAgent* Agent() { return ResolveComponent<engine::NavMeshAgent>(false); }
    glm::vec3 Position() { return transform().position(); }

    void OnEnable() override { Set().Add(this); }
    void OnDisable() override { Set().Remove(this); }

    // Moves the agent directly by `d` (metres, world axes), along the mesh surface.
    void Translate(const glm::vec3& d) {
        if (engine::NavMeshAgent* agent = Agent()) agent->Move(d);
    }
};

}  // namespace Modules::Navigation
