#pragma once
// Closes the claim window and, after the VIP's drop delay, pays into its cell's coin pile:
// MoneyReward x RewardMultiplier, scaled by the delivered share when incomplete, rounded half
// to even and saturated (0 for NaN); then the VIP leaves.
#include <cstdint>

#include "engine/Object.h"
#include "engine/StateBase.h"

namespace Modules::VipCustomer {
class VipCustomerModel;
}

namespace Modules::VipCustomer::States {

class DropMoneyState : public engine::StateBase {
public:
    explicit DropMoneyState(VipCustomerModel& initializer);

    engine::Ref<VipCustomerModel> Initializer;

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

    // The amount paid for `reward` at `multiplier` with `spent` of `required` items delivered.
    static int32_t Amount(int32_t reward, float multiplier, int32_t spent, int32_t required);

private:
    bool _inProgress = false;
    float _elapsed = 0.0f;
};

}  // namespace Modules::VipCustomer::States
