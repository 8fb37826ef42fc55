/*
 * Makes ProgressionPoint known to the engine's type registry by name.
 */
#include "Modules/Progression/ProgressionPoint.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::ProgressionPoint, "ProgressionPoint");
