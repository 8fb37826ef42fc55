#pragma once
// The dispatcher of self-service machines: the enabled machines that are also in `items`. Its
// `type` is read by the customers choosing among dispatchers. A member of its entity set while
// enabled.
#include <span>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcher.h"
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"
#include "Modules/SelfServiceMachine/SelfMachineType.h"

namespace Modules::SelfServiceMachine {

class CustomerDispatcherSelfServiceMachine : public CustomerSystem::Dispatching::CustomerDispatcher<ModelSelfServiceMachine> {
public:
    SelfMachineType type = SelfMachineType::Washing;
    std::vector<engine::Ref<ModelSelfServiceMachine>> items;

    static ::Core::DependencyManagement::EntitySet<CustomerDispatcherSelfServiceMachine>& Set();

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override { Set().Add(this); }
    void OnDisable() override { Set().Remove(this); }

    std::span<const engine::Ref<ModelSelfServiceMachine>> Items() override;

private:
    std::vector<engine::Ref<ModelSelfServiceMachine>> _current;  // reused per call
};

}  // namespace Modules::SelfServiceMachine
