/*
 * Registers the raycaster under the name that content uses.
 */
#include "Core/Utils/OverlayRaycaster.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::OverlayRaycaster, "OverlayRaycaster");
