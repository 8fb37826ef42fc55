/*
 * Passes model changes to the view, and the model's apply request to the global happiness service.
 * Awake subscribes to three sources on the model and OnDestroy removes the same three. A missing
 * view only leaves the pop-up unchanged; the global happiness still moves.
 */
#include "Modules/Customers/Happiness/CustomerHappinessPresenter.h"

#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::Happiness::CustomerHappinessPresenter, "CustomerHappinessPresenter");

namespace Modules::Customers::Happiness {

void CustomerHappinessPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void CustomerHappinessPresenter::Awake() {
    CustomerHappinessModel* model = _model.Get();
    if (!model) return;
    // Remembers the model that was subscribed, so OnDestroy unsubscribes from that one even if
    // _model has changed since.
    _subscribed = model;
    model->Happiness.AddListener<&CustomerHappinessPresenter::OnHappiness>(this);
    model->Visible.AddListener<&CustomerHappinessPresenter::OnVisible>(this);
    model->ApplyHappiness.AddListener<&CustomerHappinessPresenter::OnApplyHappiness>(this);
}

void CustomerHappinessPresenter::OnDestroy() {
    if (CustomerHappinessModel* model = _subscribed.Get()) {
        model->Happiness.RemoveListener<&CustomerHappinessPresenter::OnHappiness>(this);
        model->Visible.RemoveListener<&CustomerHappinessPresenter::OnVisible>(this);
        model->ApplyHappiness.RemoveListener<&CustomerHappinessPresenter::OnApplyHappiness>(this);
    }
}

// The value passed in is unused, because GetSmileRange reads Happiness from the model itself.
void CustomerHappinessPresenter::OnHappiness(const float&) {
    CustomerHappinessModel* model = _model.Get();
    CustomerHappinessView* view = _view.Get();
    if (model && view) view->SetSprite(model->GetSmileRange()._sprite);
}

void CustomerHappinessPresenter::OnVisible(const bool& visible) {
    CustomerHappinessView* view = _view.Get();
    if (!view) return;
    if (visible) view->Show();
    else view->Hide();
}

void CustomerHappinessPresenter::OnApplyHappiness() {
    CustomerHappinessModel* model = _model.Get();
    // The model's OnEnable clears this flag, which lets a pooled customer count again on its next
    // visit.
    if (!model || model->WasHappinessApplied.Value()) return;
    // Throws "Service ... not registered" without the service: the command logs it and the
    // model stays as it was.
    ServiceCustomersHappiness& service = *ServiceCustomersHappiness::Container().Resolve();
    // The service goes first: if it throws, the flag stays unset and a later request can still
    // count.
    service.ApplyHappiness(*model);
    model->Visible.SetValue(false);
    model->WasHappinessApplied.SetValue(true);
}

}  // namespace Modules::Customers::Happiness
