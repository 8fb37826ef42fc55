/*
 * Declares a component that holds the price's text element and is handed the price as a string,
 * with no reference to offer, product or purchase service.
 */
#pragma once
// A store offer popup's price text.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class UiStoreOffersPopupView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Text> _priceOutput;

    void Fields(engine::FieldVisitor& v) override;
    void UpdateView(const std::string& price);
};

}  // namespace Modules::InAppPurchases
