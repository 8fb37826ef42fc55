/*
 * Registers the speaker asset type under its string name.
 */
#include "Modules/StoryDialog/StoryDialogAgent.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::StoryDialog::StoryDialogAgent, "StoryDialogAgent");
