#include "Modules/ClothEffector/ClothEffectorProvider.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ClothEffector::ClothEffectorProvider, "ClothEffectorProvider");

namespace Modules::ClothEffector {

// The set calls a new listener at once, so the cloth has the current list from the start.
void ClothEffectorProvider::OnEnable() { Set().AddListener<&ClothEffectorProvider::OnEffectors>(this); }

void ClothEffectorProvider::OnDisable() { Set().RemoveListener<&ClothEffectorProvider::OnEffectors>(this); }

void ClothEffectorProvider::OnEffectors(const std::vector<engine::Ref<ClothEffector>>& members) {
    _colliders.clear();
    for (const auto& member : members)
        if (ClothEffector* effector = member.Get()) _colliders.push_back(&effector->Collider());
    Component().SetCapsuleColliders(_colliders);
}

}  // namespace Modules::ClothEffector
