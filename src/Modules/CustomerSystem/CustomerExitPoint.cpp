/*
 * Registers the exit marker as a component the engine can create.
 */
#include "Modules/CustomerSystem/CustomerExitPoint.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::CustomerExitPoint, "CustomerExitPoint");
