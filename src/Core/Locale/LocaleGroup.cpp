/*
 * Registers LocaleGroup with the engine as an asset type named "LocaleGroup".
 */
#include "Core/Locale/LocaleGroup.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Core::Locale::LocaleGroup, "LocaleGroup");
