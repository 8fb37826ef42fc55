#pragma once
// Gives the cloth on its object the capsules of every enabled cloth effector, in order of
// registration: at once when enabled, then after every change of the set.
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/ClothEffector/ClothEffector.h"
#include "engine/Physics/Cloth.h"

namespace Modules::ClothEffector {

class ClothEffectorProvider : public ::Core::MVVM::ZelBehaviour {
public:
    static ::Core::DependencyManagement::EntitySet<ClothEffector>& Set() { return ClothEffector::Set(); }

    // The cloth on this object (added if missing, cached).
    engine::Cloth& Component() { return *ResolveComponent<engine::Cloth>(true); }

    void OnEnable() override;
    void OnDisable() override;
    void OnEffectors(const std::vector<engine::Ref<ClothEffector>>& members);

private:
    std::vector<engine::CapsuleCollider*> _colliders;
};

}  // namespace Modules::ClothEffector
