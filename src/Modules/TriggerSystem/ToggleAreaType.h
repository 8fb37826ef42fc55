#pragma once
// A tag asset: toggle areas and their interactors match by the same tag.
#include "engine/Asset.h"

namespace Modules::TriggerSystem {

class ToggleAreaType : public engine::Asset {};

}  // namespace Modules::TriggerSystem
