/*
 * Registers the integer label component, whose behaviour all comes from `ABindLabel`.
 */
#include "Core/MVVM/Bindings/Label/BindLabelInt.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Label::BindLabelInt, "BindLabelInt");
