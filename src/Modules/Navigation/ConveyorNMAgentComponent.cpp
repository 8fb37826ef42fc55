/*
 * Registers the component under its name with the engine's type registry.
 */
#include "Modules/Navigation/ConveyorNMAgentComponent.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::ConveyorNMAgentComponent, "ConveyorNMAgentComponent");
