/*
 * Stores the rotation once in Awake and reapplies it in LateUpdate. `_local` must not change in
 * between, because the stored value belongs to the space chosen then.
 */
#include "Core/Utils/ClampRotation.h"

#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::ClampRotation, "ClampRotation");

namespace Core::Utils {

void ClampRotation::Awake() { _defaultRotation = _local ? transform().localRotation() : transform().rotation(); }

void ClampRotation::LateUpdate() {
    if (_local)
        transform().SetLocalRotation(_defaultRotation);
    else
        transform().SetRotation(_defaultRotation);
}

}  // namespace Core::Utils
