/*
 * Supplies a hide zone's world box on demand: the cached property calls back into the zone, which
 * finds its collider or adds one, and ColliderBounds measures it.
 */
#include "Modules/Stacking/Core/AreaHideStack.h"

#include "Modules/Stacking/Core/ColliderBounds.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::Core::AreaHideStack, "AreaHideStack");

namespace Modules::Stacking::Core {

AreaHideStack::AreaHideStack() : Bounds([this] { return ColliderBounds(Hitbox()); }, BoundsLifetime) {}

engine::Collider& AreaHideStack::Hitbox() {
    if (auto* c = ResolveComponent<engine::Collider>(false)) return *c;
    return gameObject().AddComponent<engine::BoxCollider>();
}

}  // namespace Modules::Stacking::Core
