/*
 * Registers the joint marker as a component under its name.
 */
#include "Modules/Stacking/Core/StackJoint.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::Core::StackJoint, "StackJoint");
