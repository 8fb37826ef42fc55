/*
 * Connects the service's observable value to the bar: Start subscribes and places the fill, and
 * later changes arrive in OnGlobalHappiness, which moves the target and swaps the smile.
 */
#include "Modules/Customers/Happiness/UiCustomersHappinessPresenter.h"

#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::Happiness::UiCustomersHappinessPresenter, "UiCustomersHappinessPresenter");

namespace Modules::Customers::Happiness {

void UiCustomersHappinessPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void UiCustomersHappinessPresenter::Start() {
    _service = ServiceCustomersHappiness::Container().Resolve();
    ServiceCustomersHappiness& service = *_service;
    service.GlobalHappiness.AddListener<&UiCustomersHappinessPresenter::OnGlobalHappiness>(this);
    // Puts the fill straight at the current value, so the bar does not ease up from whatever it
    // held before.
    if (UiCustomersHappinessBarView* view = _view.Get()) view->UpdateHappinessImmediate(service.Value());
}

void UiCustomersHappinessPresenter::OnDestroy() {
    // The service may be destroyed first, and then there is nothing left to unsubscribe from.
    if (ServiceCustomersHappiness* service = _service.Get())
        service->GlobalHappiness.RemoveListener<&UiCustomersHappinessPresenter::OnGlobalHappiness>(this);
}

void UiCustomersHappinessPresenter::OnGlobalHappiness(const float& value) {
    UiCustomersHappinessBarView* view = _view.Get();
    ServiceCustomersHappiness* service = _service.Get();
    if (!view || !service) return;
    view->SetTarget(value);
    // The global value is looked up in the same table that a customer's own happiness uses, so
    // each row's range serves both purposes.
    view->SetSmile(service->GetRangeData(value)._smile);
}

}  // namespace Modules::Customers::Happiness
