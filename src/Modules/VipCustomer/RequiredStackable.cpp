/*
 * Tracks delivery of an order: a change of SpentCount runs OnSpentChanged, which completes the
 * order when the count is reached. Reset reuses the object for another order.
 */
#include "Modules/VipCustomer/RequiredStackable.h"

namespace Modules::VipCustomer {

RequiredStackable::RequiredStackable(Stacking::Core::StackableDefinition* stackable, int32_t upgradeType, int32_t count,
                                     int32_t moneyReward)
    : Stackable(stackable), MoneyReward(moneyReward), UpgradeType(upgradeType), RequiredCount(count) {
    // The immediate call completes an order of 0 items at once.
    SpentCount.AddListener<&RequiredStackable::OnSpentChanged>(this);
}

RequiredStackable::~RequiredStackable() { SpentCount.RemoveListener<&RequiredStackable::OnSpentChanged>(this); }

void RequiredStackable::Reset(Stacking::Core::StackableDefinition* stackable, int32_t upgradeType, int32_t count,
                              int32_t moneyReward) {
    Stackable.Reset(stackable);
    UpgradeType = upgradeType;
    MoneyReward = moneyReward;
    // Cleared first, since a leftover true would make OnSpentChanged ignore the new order.
    IsCompleted.SetValue(false);
    // Set before SpentCount, so that its listener compares against the new count and not the old
    // one.
    RequiredCount.SetValue(count);
    SpentCount.SetValue(0);
    OnSpentChanged(SpentCount.Value());  // an order of 0 items completes at once, as a new one does
}

float RequiredStackable::Fill() const {
    const int32_t required = RequiredCount.Value();
    // Avoids dividing by zero; 2 of 5 gives 0.4.
    if (required <= 0) return 0.0f;
    return static_cast<float>(SpentCount.Value()) / static_cast<float>(required);
}

void RequiredStackable::OnSpentChanged(const int32_t& spent) {
    if (spent < RequiredCount.Value() || IsCompleted.Value()) return;
    // Set before the signal, so listeners see a completed order and a further change of SpentCount
    // cannot emit again.
    IsCompleted.SetValue(true);
    AllAccepted.Emit();
}

}  // namespace Modules::VipCustomer
