/*
 * Registers the action definition as an asset type under its plain class name.
 */
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::RechargeableActions::RechargeableActionDefinition, "RechargeableActionDefinition");
