/*
 * Registers the basket dispatcher with the engine and hands out the one container, kept by
 * ZelLocator, that the dispatcher attaches itself to in Awake and detaches from in OnDestroy.
 */
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherDirtyBatch.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::Dispatching::CustomerDispatcherDirtyBatch, "CustomerDispatcherDirtyBatch");

namespace Modules::CustomerSystem::Dispatching {

::Core::DependencyManagement::SingleContainer<CustomerDispatcherDirtyBatch>& CustomerDispatcherDirtyBatch::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<CustomerDispatcherDirtyBatch>();
}

}  // namespace Modules::CustomerSystem::Dispatching
