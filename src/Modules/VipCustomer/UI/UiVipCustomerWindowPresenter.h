#pragma once
// The claim window's logic, on the VIP the window was opened for (a reference taken at opening):
// the single claim pays once, the advert claim pays the model's multiplier once per Show when the
// advert pays out; either claim acts only while that VIP lives, waits and is complete, so a late
// or repeated reward pays nothing and never a newer VIP. Closing the window on a complete order
// sends the VIP away unpaid; on an incomplete one the VIP keeps waiting.
#include <cstdint>
#include <string>

#include "Modules/VipCustomer/UI/UiVipCustomerWindowModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowView.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer::UI {

class UiVipCustomerWindowPresenter : public engine::Behaviour {
public:
    engine::Ref<UiVipCustomerWindowModel> _model;
    engine::Ref<UiVipCustomerWindowView> _view;

    VipCustomerModel* Customer() const { return _customer.Get(); }

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Claims on the shown VIP (what the buttons do).
    void ClaimOnce();
    void ClaimWithAdvert();

private:
    void OnVisible(const bool& visible);
    void OnClose();
    void OnCompleted(const bool& completed);
    void OnSpent(const int32_t& spent);
    void OnLeaving();
    void OnRewarded(const std::string& impression);
    bool Claimable() const;
    void Claim(float multiplier);
    void Unsubscribe();

    engine::Ref<UiVipCustomerWindowModel> _subscribed;
    engine::Ref<UiVipCustomerWindowView> _subscribedView;
    engine::Ref<VipCustomerModel> _customer;
    engine::Ref<VipCustomerModel> _orderSubscribed;
    engine::Ref<VipCustomerModel> _rewardFor;  // the VIP of the pending advert, until it pays
    int32_t _lastSeconds = INT32_MIN;
};

}  // namespace Modules::VipCustomer::UI
