/*
 * Registers the on/off setting as an asset type named "ScriptableBool".
 */
#include "Core/Settings/Bool/ScriptableBool.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Core::Settings::Bool::ScriptableBool, "ScriptableBool");
