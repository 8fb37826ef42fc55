/*
 * Registers the wait-point dispatcher and connects it to two shared stores: the single container
 * it attaches itself to for its lifetime, and the set of wait points it offers as candidates.
 */
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherShowcaseWaitPoints.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::Dispatching::CustomerDispatcherShowcaseWaitPoints,
                          "CustomerDispatcherShowcaseWaitPoints");

namespace Modules::CustomerSystem::Dispatching {

::Core::DependencyManagement::SingleContainer<CustomerDispatcherShowcaseWaitPoints>& CustomerDispatcherShowcaseWaitPoints::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<CustomerDispatcherShowcaseWaitPoints>();
}

std::span<const engine::Ref<StackableShowcase::CustomerWaitPoint>> CustomerDispatcherShowcaseWaitPoints::Items() {
    // A view of the shared set, not a copy.
    return StackableShowcase::CustomerWaitPoint::Set().Items();
}

}  // namespace Modules::CustomerSystem::Dispatching
