#pragma once
// A component that runs or names a cooldown action.
namespace Modules::RechargeableActions {

class RechargeableActionDefinition;

class IRechargeableActionProvider {
public:
    virtual ~IRechargeableActionProvider() = default;
    virtual RechargeableActionDefinition* ActionDefinition() const = 0;
};

}  // namespace Modules::RechargeableActions
