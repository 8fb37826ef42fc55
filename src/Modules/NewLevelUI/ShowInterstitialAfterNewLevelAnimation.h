#pragma once
// Restarts the interstitial-advert countdown after each level-up ceremony (nothing is shown
// then); without an interstitial service it does nothing.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Ads/Interstitial/ServiceInterstitial.h"
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::NewLevelUI {

class ShowInterstitialAfterNewLevelAnimation : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiNewLevelAnimation> _newLevelAnimation;

    // Optional: none when not registered.
    static Ads::Interstitial::ServiceInterstitial* Interstitial() {
        return Ads::Interstitial::ServiceInterstitial::Container.Resolve(true).Get();
    }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnAnimationFinished();

private:
    engine::Ref<UiNewLevelAnimation> _subscribed;
};

}  // namespace Modules::NewLevelUI
