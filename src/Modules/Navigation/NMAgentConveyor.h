#pragma once
// A moving walkway: the world box of the collider on its object pushes every enabled agent on
// the mesh standing in it along `direction` (metres per second, world axes, scaled game time).
// An agent in two overlapping walkways is pushed by both. A member of Set while enabled; the
// runner ticks the set late in the frame.
#include <glm/glm.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Navigation/ConveyorNMAgentComponent.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"

namespace Modules::Navigation {

class NMAgentConveyor : public ::Core::MVVM::ZelBehaviour {
public:
    glm::vec3 direction{1.0f, 0.0f, 0.0f};  // metres per second, not normalised

    static ::Core::DependencyManagement::EntitySet<NMAgentConveyor>& Set() {
        return ::Core::DependencyManagement::ZelLocator::Set<NMAgentConveyor>();
    }
    static ::Core::DependencyManagement::EntitySet<ConveyorNMAgentComponent>& Agents() {
        return ConveyorNMAgentComponent::Set();
    }

    engine::Collider* Hitbox() { return ResolveComponent<engine::Collider>(false); }

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override { Set().Add(this); }
    void OnDisable() override { Set().Remove(this); }

    void Tick();
};

}  // namespace Modules::Navigation
