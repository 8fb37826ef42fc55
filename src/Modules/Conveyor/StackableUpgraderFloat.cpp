/*
 * Registers the station for the items' float channel as an engine component.
 */
#include "Modules/Conveyor/StackableUpgraderFloat.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Conveyor::StackableUpgraderFloat, "StackableUpgraderFloat");
