/*
 * Registers the palette as an asset type under the name "GradientPalette".
 */
#include "Core/Utils/GradientPalette.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Core::Utils::GradientPalette, "GradientPalette");
