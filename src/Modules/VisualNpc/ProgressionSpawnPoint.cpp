/*
 * Registers the spawn point component with the engine under its class name.
 */
#include "Modules/VisualNpc/ProgressionSpawnPoint.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::ProgressionSpawnPoint, "ProgressionSpawnPoint");
