/*
 * Registers the helper point component, whose class is defined in the header.
 */
#include "Modules/HelperPlayer/HelperPlayerPoints.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::HelperPlayerPoints, "HelperPlayerPoints");
