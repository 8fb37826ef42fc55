/*
 * Registers the runner under its name with the engine's type registry.
 */
#include "Modules/Navigation/ServiceNMAgentConveyorRunner.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::ServiceNMAgentConveyorRunner, "ServiceNMAgentConveyorRunner");
