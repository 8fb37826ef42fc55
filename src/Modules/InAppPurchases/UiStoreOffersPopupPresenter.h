#pragma once
// Runs a store offer popup: the price follows the offer's product, the buy button buys it, closing
// without buying leaves a HUD button, and a completed purchase of the product removes the offer's
// button and closes and destroys the popup.
//
// Choices: the close that follows a completed purchase adds no HUD button again; the purchase
// service is followed through its container.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/InAppPurchaseService.h"
#include "Modules/InAppPurchases/UiStoreOffersPopupModel.h"
#include "Modules/InAppPurchases/UiStoreOffersPopupView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiStoreOffersPopupPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiStoreOffersPopupView> _view;
    engine::Ref<UiStoreOffersPopupModel> _model;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCurrentData(const engine::Ref<StoreOfferDefinition>& offer);
    void OnPrice(const std::string& price);
    void OnInitiatePurchase();
    void OnClosePopup();
    void OnService(const engine::Ref<InAppPurchaseService>& service);
    void OnPurchaseCompleted(const engine::Ref<ProductDefinition>& product);
    void RemoveOffer(StoreOfferDefinition& offer);

    engine::Ref<StoreOfferDefinition> _currentDefinition;
    engine::Ref<ProductDefinition> _followedProduct;
    engine::Ref<InAppPurchaseService> _service;
    engine::Ref<UiStoreOffersPopupModel> _listenedModel;
    bool _removing = false;
};

}  // namespace Modules::InAppPurchases
