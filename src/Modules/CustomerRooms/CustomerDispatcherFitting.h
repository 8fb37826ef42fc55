#pragma once
// The dispatcher of fitting rooms: the enabled rooms that are also in `items`, in the rooms'
// set order. `type` and `productVariants` are read by the customers choosing among dispatchers.
// A member of its entity set while enabled.
#include <span>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Modules/CustomerRooms/DressingType.h"
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcher.h"
#include "Modules/Stacking/Core/StackableDefinition.h"

namespace Modules::CustomerRooms {

class CustomerDispatcherFitting : public CustomerSystem::Dispatching::CustomerDispatcher<FittingRoom> {
public:
    DressingType type = DressingType::Dress;
    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> productVariants;
    std::vector<engine::Ref<FittingRoom>> items;

    static ::Core::DependencyManagement::EntitySet<CustomerDispatcherFitting>& Set();

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override { Set().Add(this); }
    void OnDisable() override { Set().Remove(this); }

    std::span<const engine::Ref<FittingRoom>> Items() override;
    bool Lists(const Stacking::Core::StackableDefinition* variant) const;

private:
    std::vector<engine::Ref<FittingRoom>> _current;  // reused per call
};

}  // namespace Modules::CustomerRooms
