#pragma once
// Offers no ads after an interstitial closes, once per installation: not while no ads is owned
// (the product or `_noAdsNode`) nor once `_counter` is above 0; each try raises `_counter`.
//
// Choice: the interstitial service is followed through its container, so the popup listens to
// whichever service registers and leaves that one.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Ads/Interstitial/ServiceInterstitial.h"
#include "Modules/InAppPurchases/PurchasePopupDataContainer.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ShowNoAdsPopup : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<PurchasePopupDataContainer> _purchasePopupData;
    engine::Ref<Progression::ProgressionNode> _noAdsNode;
    engine::Ref<Progression::ProgressionNode> _counter;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnInterstitialClosed();

private:
    void OnService(const engine::Ref<Ads::Interstitial::ServiceInterstitial>& service);
    engine::Ref<Ads::Interstitial::ServiceInterstitial> _service;
};

}  // namespace Modules::InAppPurchases
