/*
 * Registers the tag asset under the name "ToggleAreaType".
 */
#include "Modules/TriggerSystem/ToggleAreaType.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::TriggerSystem::ToggleAreaType, "ToggleAreaType");
