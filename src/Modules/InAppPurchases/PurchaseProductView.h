/*
 * Passes the button's clicks on as ButtonClicked and offers setters for the price, the button and
 * visibility, while deciding nothing about the product itself.
 */
#pragma once
// A product card's controls: its buy button (turned into ButtonClicked while enabled) and price.
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class PurchaseProductView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<engine::Text> _price;

    Core::MVVM::ObservableCommand<> ButtonClicked;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdatePrice(const std::string& text);
    void UpdateButtonActive(bool interactable);
    void Hide() { gameObject().SetActive(false); }
    void Show() { gameObject().SetActive(true); }

private:
    void OnClick() { ButtonClicked.Emit(); }
    // The button subscribed to in OnEnable, kept so that OnDisable unsubscribes from that one even
    // if _purchaseButton has changed.
    engine::Ref<engine::Button> _listened;
};

}  // namespace Modules::InAppPurchases
