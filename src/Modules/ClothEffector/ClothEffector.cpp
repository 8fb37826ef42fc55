/*
 * Registers the cloth effector component with the engine under its name.
 */
#include "Modules/ClothEffector/ClothEffector.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ClothEffector::ClothEffector, "ClothEffector");
