/*
 * Links an action's Performed signal to a reward that subclasses define. OnEnable finds the
 * definition through the provider and subscribes, and OnDisable unsubscribes.
 */
#include "Modules/RechargeableActions/AGetRewardOnActionPerformed.h"

namespace Modules::RechargeableActions {

IRechargeableActionProvider* AGetRewardOnActionPerformed::Provider() {
    // The lookup is repeated until a provider is found, then the cached one is used.
    if (!_actionProvider) _actionProvider.Reset(GetComponent<IRechargeableActionProvider>());
    return _actionProvider.Get();
}

RechargeableActionDefinition* AGetRewardOnActionPerformed::ActionDefinition() {
    IRechargeableActionProvider* provider = Provider();
    return provider ? provider->ActionDefinition() : nullptr;
}

void AGetRewardOnActionPerformed::OnEnable() {
    RechargeableActionDefinition* definition = ActionDefinition();
    if (!definition) return;
    definition->Performed.AddListener<&AGetRewardOnActionPerformed::OnActionPerformed>(this);
    // Kept so that OnDisable unsubscribes from this very definition, even if the provider would
    // now return another.
    _listened.Reset(definition);
}

void AGetRewardOnActionPerformed::OnDisable() {
    if (RechargeableActionDefinition* definition = _listened.Get())
        definition->Performed.RemoveListener<&AGetRewardOnActionPerformed::OnActionPerformed>(this);
    _listened.Reset();
}

void AGetRewardOnActionPerformed::OnActionPerformed() {
    const int32_t amount = GetRewardAmount();
    engine::Ref<Looting::LootableDefinition> currency;
    // `currency` starts empty and ReceiveReward fills it, so the emission must come after this
    // call.
    ReceiveReward(amount, currency);
    _moneyReceived.Emit(currency);
}

}  // namespace Modules::RechargeableActions
