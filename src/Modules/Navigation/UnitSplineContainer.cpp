/*
 * Registers the container under its name with the engine's type registry.
 */
#include "Modules/Navigation/UnitSplineContainer.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::UnitSplineContainer, "UnitSplineContainer");
