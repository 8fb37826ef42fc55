#pragma once
// The dispatcher of the showcases' wait points: every enabled wait point is a candidate. A
// single service from creation to destruction.
#include <span>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcher.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"

namespace Modules::CustomerSystem::Dispatching {

class CustomerDispatcherShowcaseWaitPoints : public CustomerDispatcher<StackableShowcase::CustomerWaitPoint> {
public:
    static ::Core::DependencyManagement::SingleContainer<CustomerDispatcherShowcaseWaitPoints>& Container();

    void Awake() override { Container().Attach(this); }
    void OnDestroy() override { Container().Detach(this); }

    std::span<const engine::Ref<StackableShowcase::CustomerWaitPoint>> Items() override;
};

}  // namespace Modules::CustomerSystem::Dispatching
