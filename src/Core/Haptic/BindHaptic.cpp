/*
 * Turns a firing of the bound command into one Pattern call on the haptic service; ABindingCommand
 * does the subscribing and unsubscribing.
 */
#include "Core/Haptic/BindHaptic.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Haptic/ServiceZelHaptic.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Haptic::BindHaptic, "BindHaptic");

namespace Core::Haptic {

void BindHaptic::OnCommand() { DependencyManagement::ZelLocator::Resolve<ServiceZelHaptic>()->Pattern(pattern); }

}  // namespace Core::Haptic
