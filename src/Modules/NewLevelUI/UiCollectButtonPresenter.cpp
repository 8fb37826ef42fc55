/*
 * Links a collect button to the ceremony in both directions. The model's Interactable drives the
 * view's raycast target, and the view's Clicked comes back to OnButtonClicked. From there a plain
 * button starts the collect directly, while a rewarded one goes through the advert service and
 * returns in OnRewarded.
 */
#include "Modules/NewLevelUI/UiCollectButtonPresenter.h"

#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiCollectButtonPresenter, "UiCollectButtonPresenter");

namespace Modules::NewLevelUI {

void UiCollectButtonPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_placementId", _placementId);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void UiCollectButtonPresenter::Start() {
    _uiNewLevelAnimation = UiNewLevelAnimation::Container.Resolve();
    UiCollectButton* model = _model.Get();
    UiCollectButtonView* view = _view.Get();
    if (model && view) {
        // The model and view are remembered apart from _model and _view, so OnDestroy takes the
        // listeners off the very objects that received them, even if those fields have changed
        // since.
        _subscribedModel = model;
        model->Interactable.AddListener(
            engine::Listener<void(const bool&)>::Of<&UiCollectButtonView::SetRaycastTargetActive>(view));
    }
    if (view) {
        _subscribedView = view;
        view->Clicked.AddListener<&UiCollectButtonPresenter::OnButtonClicked>(this);
    }
}

void UiCollectButtonPresenter::OnDestroy() {
    UiCollectButtonView* view = _subscribedView.Get();
    if (UiCollectButton* model = _subscribedModel.Get(); model && view)
        model->Interactable.RemoveListener(
            engine::Listener<void(const bool&)>::Of<&UiCollectButtonView::SetRaycastTargetActive>(view));
    if (view) view->Clicked.RemoveListener<&UiCollectButtonPresenter::OnButtonClicked>(this);
}

void UiCollectButtonPresenter::OnButtonClicked() {
    UiCollectButton* model = _model.Get();
    UiNewLevelAnimation* animation = _uiNewLevelAnimation.Get();
    if (!model || !model->Interactable.Value() || !animation || !animation->CanCollect()) return;
    if (model->IsRvButton()) {
        // This only asks for the advert. The collect waits for OnRewarded, so until then the
        // ceremony can still be collected with the plain button.
        ServiceRewarded().Show(Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&UiCollectButtonPresenter::OnRewarded>(this),
                               _placementId);
        return;
    }
    // Set before the collect starts, so code run by StartCollectAnimation, listeners of Collected
    // included, already sees which kind of button was used.
    animation->IsRvButtonClicked.SetValue(false);
    animation->StartCollectAnimation();
}

void UiCollectButtonPresenter::OnRewarded(const std::string&) {
    UiNewLevelAnimation* animation = _uiNewLevelAnimation.Get();
    // A reward arriving after a collect began (or after the ceremony) pays nothing more.
    if (!animation || !animation->CanCollect()) return;
    animation->IsRvButtonClicked.SetValue(true);
    animation->StartCollectAnimation();
}

}  // namespace Modules::NewLevelUI
