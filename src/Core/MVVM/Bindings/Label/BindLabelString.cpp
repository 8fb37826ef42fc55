#include "Core/MVVM/Bindings/Label/BindLabelString.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Label::BindLabelString, "BindLabelString");
