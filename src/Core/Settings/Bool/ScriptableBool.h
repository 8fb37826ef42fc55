#pragma once
// An on/off stored setting (music, sound effects, haptics), stored as the integer 1 or 0.
#include "Core/Settings/ScriptableSetting.h"

namespace Core::Settings::Bool {

class ScriptableBool final : public ScriptableSetting<bool> {};

}  // namespace Core::Settings::Bool
