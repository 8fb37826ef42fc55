#pragma once
// The zone around a waiting VIP. Only the player's own model counts: a worker or a helper
// walking in opens nothing, runs no timer and takes nothing. Entering opens the claim window on
// this VIP (complete or not); staying hands one matching item from the player's stack to the VIP
// every `_dropProductsDelay` seconds of continuous stay, so leaving and coming back restarts the
// wait. Items whose required channel is not done stay on the player's stack.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {

class VipCustomerModel;

class VipCustomerTrigger : public ::Core::MVVM::AViewModel {
public:
    float _dropProductsDelay = 0.2f;  // seconds of game time per item
    engine::Ref<VipCustomerModel> _vipCustomerModel;

    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTrigger;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetActive(bool active) { _isActive = active; }
    bool IsActive() const { return _isActive; }

    void OnTrigger(const TriggerSystem::SignalTrigger& signal);
    void OnEnter();
    void OnStay();
    // Moves one matching item from the player's stack to the VIP's; false when none matched.
    bool TakeOne();

private:
    float _timer = 0.0f;
    bool _isActive = false;
};

}  // namespace Modules::VipCustomer
