/*
 * Turns an asset on or off once per change, setting the flag before its hook runs.
 */
#include "engine/Asset.h"

#include "engine/Log.h"

namespace engine {

void Asset::Enable() {
    if (_enabled) return;
    _enabled = true;
    Guarded(this, [this] { OnEnable(); });
}

void Asset::Disable() {
    if (!_enabled) return;
    _enabled = false;
    Guarded(this, [this] { OnDisable(); });
}

}  // namespace engine
