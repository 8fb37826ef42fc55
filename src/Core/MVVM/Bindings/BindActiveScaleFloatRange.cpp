/*
 * Registers the float variant; all its behaviour comes from the base template.
 */
#include "Core/MVVM/Bindings/BindActiveScaleFloatRange.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindActiveScaleFloatRange, "BindActiveScaleFloatRange");
