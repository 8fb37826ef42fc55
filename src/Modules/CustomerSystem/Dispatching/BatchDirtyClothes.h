#pragma once
// A basket for dirty clothes, always free to take one more customer's clothes. A member of its
// entity set while enabled.
#include <span>
#include <vector>

#include "Core/DependencyManagement/MarkerEntity.h"
#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/CustomerSystem/Dispatching/IDispatchable.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

namespace Modules::CustomerSystem::Dispatching {

class BatchDirtyClothes : public ::Core::MVVM::ComponentBehaviour<Stacking::Core::VMStackableBatchMulti>,
                          public IDispatchable {
public:
    static ::Core::DependencyManagement::EntitySet<BatchDirtyClothes>& Set();

    void OnEnable() override { Set().Add(this); }
    void OnDisable() override { Set().Remove(this); }

    // The batch's allowed item types (empty without a batch).
    std::span<const engine::Ref<Stacking::Core::StackableDefinition>> Variants();
    // Fails with "Wrong stackable type" for a type the batch does not allow.
    void Append(Stacking::Core::VMStackable& item);
    bool CheckAvailabile() override { return true; }
};

}  // namespace Modules::CustomerSystem::Dispatching
