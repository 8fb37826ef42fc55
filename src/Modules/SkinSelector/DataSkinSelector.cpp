/*
 * Makes the shop's tab list known to the engine as an asset type.
 */
#include "Modules/SkinSelector/DataSkinSelector.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(DataSkinSelector, "DataSkinSelector");
