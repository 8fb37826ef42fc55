/*
 * Registers the markable view model as a component named "Markable".
 */
#include "Core/Utils/Markable.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::Markable, "Markable");
