#pragma once
// Runs the purchase popup: the view follows the offered data (the price as the button text), the
// button buys the product while the popup is open, and a completed purchase of that product
// hides it. The purchase service is followed through its container.
#include <optional>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/InAppPurchaseService.h"
#include "Modules/InAppPurchases/UiPurchasesPopup.h"
#include "Modules/InAppPurchases/UiPurchasesPopupView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiPurchasesPopupPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiPurchasesPopup> _popup;
    engine::Ref<UiPurchasesPopupView> _popupView;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnData(const std::optional<PurchasePopupData>& data);
    void OnPurchase();
    void OnService(const engine::Ref<InAppPurchaseService>& service);
    void OnPurchaseCompleted(const engine::Ref<ProductDefinition>& product);

    engine::Ref<UiPurchasesPopup> _listenedPopup;
    engine::Ref<UiPurchasesPopupView> _listenedView;
    engine::Ref<InAppPurchaseService> _service;
};

}  // namespace Modules::InAppPurchases
