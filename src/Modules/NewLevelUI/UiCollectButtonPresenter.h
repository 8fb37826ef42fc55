#pragma once
// Turns a click of a collect button into the ceremony's collect: a plain button collects the
// first card at once, the rewarded one shows an advert and collects the second card when it
// pays. A click or a reward counts only while the ceremony can still be collected (its buttons
// interactable, no collect begun), so a late reward after a plain collect changes nothing.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/NewLevelUI/UiCollectButton.h"
#include "Modules/NewLevelUI/UiCollectButtonView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::NewLevelUI {

class UiNewLevelAnimation;

class UiCollectButtonPresenter : public Core::MVVM::ZelBehaviour {
public:
    std::string _placementId;
    engine::Ref<UiCollectButton> _model;
    engine::Ref<UiCollectButtonView> _view;
    engine::Ref<UiNewLevelAnimation> _uiNewLevelAnimation;

    // Required at each use.
    static Ads::Rewarded::ServiceRewarded& ServiceRewarded() {
        return *Ads::Rewarded::ServiceRewarded::Container.Resolve();
    }

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OnButtonClicked();
    void OnRewarded(const std::string& text);

private:
    engine::Ref<UiCollectButton> _subscribedModel;
    engine::Ref<UiCollectButtonView> _subscribedView;
};

}  // namespace Modules::NewLevelUI
