#pragma once
// Shows the HUD icon model on its view: the VIP's face, the time text (never an empty one) and
// the icon while Visible.
#include <string>

#include "Modules/VipCustomer/UI/UIVipCustomerIconModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerIconView.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer::UI {

class UiVipCustomerIconPresenter : public engine::Behaviour {
public:
    engine::Ref<UIVipCustomerIconModel> _model;
    engine::Ref<UiVipCustomerIconView> _view;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Start() override;
    void OnDestroy() override;

private:
    void OnCustomer(const engine::Ref<VipCustomerModel>& customer);
    void OnTime(const std::string& text);
    void OnVisible(const bool& visible);

    engine::Ref<UIVipCustomerIconModel> _subscribed;
};

}  // namespace Modules::VipCustomer::UI
