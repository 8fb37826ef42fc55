/*
 * Registers the dialog's service definition as an asset type.
 */
#include "Modules/StoryDialog/StoryDialogDefinition.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::StoryDialog::StoryDialogDefinition, "StoryDialogDefinition");
