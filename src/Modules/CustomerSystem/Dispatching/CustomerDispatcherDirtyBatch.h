#pragma once
// The dispatcher of the dirty-clothes baskets: every enabled basket is a candidate. A single
// service from creation to destruction.
#include <span>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Modules/CustomerSystem/Dispatching/BatchDirtyClothes.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcher.h"

namespace Modules::CustomerSystem::Dispatching {

class CustomerDispatcherDirtyBatch : public CustomerDispatcher<BatchDirtyClothes> {
public:
    static ::Core::DependencyManagement::SingleContainer<CustomerDispatcherDirtyBatch>& Container();

    void Awake() override { Container().Attach(this); }
    void OnDestroy() override { Container().Detach(this); }

    std::span<const engine::Ref<BatchDirtyClothes>> Items() override { return BatchDirtyClothes::Set().Items(); }
};

}  // namespace Modules::CustomerSystem::Dispatching
