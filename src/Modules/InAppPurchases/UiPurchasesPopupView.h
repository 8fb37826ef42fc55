/*
 * Shows one offer in the popup's widgets and turns presses of the buy button into ButtonClicked.
 * UiPurchasesPopupPresenter drives it, calling UpdateView with the offered data and starting the
 * purchase on ButtonClicked, so no purchase logic lives here.
 */
#pragma once
// The purchase popup's looks: icon, the three texts and the buy button with the price.
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/PurchasePopupData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class UiPurchasesPopupView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<engine::Text> _popupTitle;
    engine::Ref<engine::Text> _purchaseTitle;
    engine::Ref<engine::Text> _purchaseDescription;
    engine::Ref<engine::Text> _purchaseButtonText;

    Core::MVVM::ObservableCommand<> ButtonClicked;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateView(const PurchasePopupData& data);

private:
    void OnClick() { ButtonClicked.Emit(); }
    // The button subscribed to in OnEnable; OnDisable unsubscribes it and empties this.
    engine::Ref<engine::Button> _listened;
};

}  // namespace Modules::InAppPurchases
