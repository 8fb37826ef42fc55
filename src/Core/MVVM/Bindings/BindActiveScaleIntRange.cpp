/*
 * Registers the integer variant; all its behaviour comes from the base template.
 */
#include "Core/MVVM/Bindings/BindActiveScaleIntRange.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveScaleIntRange, "BindActiveScaleIntRange");
