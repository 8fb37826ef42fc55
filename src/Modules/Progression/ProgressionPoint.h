#pragma once
// A scene point that counts only while its node is unlocked.
#include "Modules/Progression/ProgressioNodeProvider.h"

namespace Modules::Progression {

class ProgressionPoint : public ProgressioNodeProvider {
public:
    // The node's current Unlocked value.
    bool IsAvailable() const { return IsUnlocked().Value(); }
};

}  // namespace Modules::Progression
