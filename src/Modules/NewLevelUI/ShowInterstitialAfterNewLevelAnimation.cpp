/*
 * Listens to a ceremony's Finished event from Awake until OnDestroy, so disabling the component
 * does not detach it, and calls Forward on the interstitial service each time. The service is
 * looked up at every event, so it may be registered late.
 */
#include "Modules/NewLevelUI/ShowInterstitialAfterNewLevelAnimation.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::ShowInterstitialAfterNewLevelAnimation,
                          "ShowInterstitialAfterNewLevelAnimation");

namespace Modules::NewLevelUI {

void ShowInterstitialAfterNewLevelAnimation::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_newLevelAnimation", _newLevelAnimation);
}

void ShowInterstitialAfterNewLevelAnimation::Awake() {
    if (UiNewLevelAnimation* animation = _newLevelAnimation.Get()) {
        // Remembered so that OnDestroy detaches from the ceremony joined here, even if the field
        // has changed.
        _subscribed = animation;
        animation->Finished.AddListener<&ShowInterstitialAfterNewLevelAnimation::OnAnimationFinished>(this);
    }
}

void ShowInterstitialAfterNewLevelAnimation::OnDestroy() {
    if (UiNewLevelAnimation* animation = _subscribed.Get())
        animation->Finished.RemoveListener<&ShowInterstitialAfterNewLevelAnimation::OnAnimationFinished>(this);
}

void ShowInterstitialAfterNewLevelAnimation::OnAnimationFinished() {
    if (Ads::Interstitial::ServiceInterstitial* interstitial = Interstitial()) interstitial->Forward();
}

}  // namespace Modules::NewLevelUI
