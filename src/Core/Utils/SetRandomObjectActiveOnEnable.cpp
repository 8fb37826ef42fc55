/*
 * Hides the objects and collects the unlocked pairs in one pass, then shows a single pick.
 */
#include "Core/Utils/SetRandomObjectActiveOnEnable.h"

#include "Core/Utils/Helper.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::SetRandomObjectActiveOnEnable, "SetRandomObjectActiveOnEnable");

namespace Core::Utils {

void SetRandomObjectActiveOnEnable::OnEnable() {
    _unlocked.clear();
    for (const auto& pair : _objects) {
        // Hidden whether unlocked or not, so last time's pick disappears too.
        if (engine::GameObject* go = pair.Instance().Get()) go->SetActive(false);
        // A pair with no object still counts, and drawing it shows nothing.
        if (pair.IsUnlocked()) _unlocked.push_back(&pair);
    }
    if (_unlocked.empty()) return;
    if (engine::GameObject* chosen = Helper::GetRandomItem(_unlocked)->Instance().Get()) chosen->SetActive(true);
}

}  // namespace Core::Utils
