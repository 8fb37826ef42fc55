/*
 * Registers the cell under its name with the engine's type registry.
 */
#include "Modules/Navigation/UnitCell.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::UnitCell, "UnitCell");
