/*
 * Registers the asset type whose forwarding methods are defined inline.
 */
#include "Modules/ViewpointSystem/ViewpointHandlerDefinition.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::ViewpointSystem::ViewpointHandlerDefinition, "ViewpointHandlerDefinition");
