/*
 * Registers the component by name; its step logic is inline in the header.
 */
#include "Modules/Achievments/StepCounter.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(StepCounter, "StepCounter");
