/*
 * Keeps the shared set of enabled billboards, from which ServiceLookCameraSystem builds its list.
 */
#include "Modules/ViewpointSystem/LookCameraComponent.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/ViewpointSystem/ServiceLookCameraSystem.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::LookCameraComponent, "LookCameraComponent");

namespace Modules::ViewpointSystem {

Core::DependencyManagement::EntitySet<LookCameraComponent>& LookCameraComponent::Set() {
    return Core::DependencyManagement::ZelLocator::Set<LookCameraComponent>();
}

void LookCameraComponent::OnEnable() {
    // The flag is only a request: the set is read at a later rebuild, by which time Add has run.
    ServiceLookCameraSystem::IsDirty() = true;
    Set().Add(this);
}

void LookCameraComponent::OnDisable() { Set().Remove(this); }

}  // namespace Modules::ViewpointSystem
