#pragma once
// Keeps the open shop on an unlocked tab: on opening (and after each completed purchase while
// open) it re-selects the current tab when it is still unlocked, else the default one, and
// rebuilds the tab buttons; every content change rebuilds them too.
//
// Choice: the purchase service is followed through its container (it lives in the global
// services), so the presenter listens to whichever service is registered and leaves that one.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/InAppPurchaseService.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "Modules/InAppPurchases/UiShopWindowView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiShopWindowPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiShopWindow> _model;
    engine::Ref<UiShopWindowView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Refresh();
    void RefreshTabButtons();

private:
    void OnService(const engine::Ref<InAppPurchaseService>& service);
    void OnPurchaseCompleted(const engine::Ref<ProductDefinition>&);
    void OnVisible(const bool& visible);

    engine::Ref<InAppPurchaseService> _inAppPurchaseService;
    engine::Ref<UiShopWindow> _listenedModel;
};

}  // namespace Modules::InAppPurchases
