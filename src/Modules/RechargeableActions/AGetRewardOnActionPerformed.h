#pragma once
// Base of the components that pay a reward each time an action is performed (the daily shop
// reward). While enabled it listens to Performed of the action provided on its own object; each
// emission asks GetRewardAmount, lets ReceiveReward pay it and name the currency, then emits
// MoneyReceived with that currency (money effects follow it).
#include <cstdint>

#include "Core/MVVM/ObservableCommand.h"
#include "Modules/InAppPurchases/IMoneyReceivedEvent.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/RechargeableActions/IRechargeableActionProvider.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Modules::RechargeableActions {

class AGetRewardOnActionPerformed : public engine::Behaviour, public InAppPurchases::IMoneyReceivedEvent {
public:
    Core::MVVM::ObservableCommand<engine::Ref<Looting::LootableDefinition>>& MoneyReceived() override {
        return _moneyReceived;
    }
    virtual int32_t GetRewardAmount() = 0;
    virtual void ReceiveReward(const int32_t& amount, engine::Ref<Looting::LootableDefinition>& definition) = 0;

    // The provider's definition; null without a provider on this object.
    RechargeableActionDefinition* ActionDefinition();

    void OnEnable() override;
    void OnDisable() override;

    void OnActionPerformed();

protected:
    AGetRewardOnActionPerformed() = default;

private:
    IRechargeableActionProvider* Provider();

    engine::Ref<IRechargeableActionProvider> _actionProvider;
    engine::Ref<RechargeableActionDefinition> _listened;
    Core::MVVM::ObservableCommand<engine::Ref<Looting::LootableDefinition>> _moneyReceived;
};

}  // namespace Modules::RechargeableActions
