/*
 * Registers the collider variant; its switching logic sits in the base template.
 */
#include "Core/MVVM/Bindings/BindColliderActive.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindColliderActive, "BindColliderActive");
