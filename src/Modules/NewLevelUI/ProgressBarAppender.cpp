/*
 * Registers the component under its name; its behaviour is inline in the header.
 */
#include "Modules/NewLevelUI/ProgressBarAppender.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::ProgressBarAppender, "ProgressBarAppender");
