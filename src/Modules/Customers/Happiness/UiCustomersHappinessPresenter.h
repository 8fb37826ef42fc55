#pragma once
// Shows the global happiness on the bar: set at once before the first frame, then eased toward
// each new value, the smile showing the value's row. Needs the happiness service at Start.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Customers/Happiness/UiCustomersHappinessBarModel.h"
#include "Modules/Customers/Happiness/UiCustomersHappinessBarView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Customers::Happiness {

class ServiceCustomersHappiness;

class UiCustomersHappinessPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCustomersHappinessBarModel> _model;
    engine::Ref<UiCustomersHappinessBarView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OnGlobalHappiness(const float& value);

private:
    engine::Ref<ServiceCustomersHappiness> _service;
};

}  // namespace Modules::Customers::Happiness
