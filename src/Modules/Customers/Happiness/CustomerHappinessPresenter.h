#pragma once
// Joins a customer's happiness model to its pop-up: the smile follows the happiness, the
// pop-up follows Visible, and the model's ApplyHappiness moves the global happiness once per
// enabled period (a second request in the same visit is ignored).
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Customers/Happiness/CustomerHappinessModel.h"
#include "Modules/Customers/Happiness/CustomerHappinessView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Customers::Happiness {

class CustomerHappinessPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<CustomerHappinessModel> _model;
    engine::Ref<CustomerHappinessView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnHappiness(const float& value);
    void OnVisible(const bool& visible);
    void OnApplyHappiness();

private:
    engine::Ref<CustomerHappinessModel> _subscribed;
};

}  // namespace Modules::Customers::Happiness
