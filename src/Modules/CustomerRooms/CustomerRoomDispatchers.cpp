/*
 * Registers the two dispatcher components, connects them to their set and container in ZelLocator,
 * and works out which fitting rooms a dispatcher offers.
 */
#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/CustomerRooms/CustomerDispatcherFitting.h"
#include "Modules/CustomerRooms/CustomerDispatcherShower.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::CustomerDispatcherFitting, "CustomerDispatcherFitting");
ENGINE_REGISTER_COMPONENT(Modules::CustomerRooms::CustomerDispatcherShower, "CustomerDispatcherShower");

namespace Modules::CustomerRooms {

::Core::DependencyManagement::EntitySet<CustomerDispatcherFitting>& CustomerDispatcherFitting::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<CustomerDispatcherFitting>();
}

void CustomerDispatcherFitting::Fields(engine::FieldVisitor& v) {
    CustomerDispatcher::Fields(v);
    v.Field("type", type);
    v.Field("productVariants", productVariants);
    v.Field("items", items);
}

std::span<const engine::Ref<FittingRoom>> CustomerDispatcherFitting::Items() {
    // The returned span looks into this buffer, so the next call overwrites what an earlier span
    // shows; finish with one before asking again.
    _current.clear();
    // Rooms form the outer loop, so enabled rooms A, B, C with items C, A give A, C. The break
    // keeps a room listed twice from appearing twice.
    for (const auto& member : FittingRoom::Rooms().Items()) {
        FittingRoom* room = member.Get();
        if (!room) continue;
        for (const auto& listed : items)
            if (listed.Get() == room) {
                _current.push_back(member);
                break;
            }
    }
    return _current;
}

bool CustomerDispatcherFitting::Lists(const Stacking::Core::StackableDefinition* variant) const {
    // Without this test a null variant would match an empty entry in productVariants.
    if (!variant) return false;
    for (const auto& v : productVariants)
        if (v.Get() == variant) return true;
    return false;
}

::Core::DependencyManagement::SingleContainer<CustomerDispatcherShower>& CustomerDispatcherShower::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<CustomerDispatcherShower>();
}

}  // namespace Modules::CustomerRooms
