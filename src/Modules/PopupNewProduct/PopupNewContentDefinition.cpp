/*
 * Registers the popup definition as an asset type under its name.
 */
#include "Modules/PopupNewProduct/PopupNewContentDefinition.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::PopupNewProduct::PopupNewContentDefinition, "PopupNewContentDefinition");
