#pragma once
// A store offer: a popup presenting one product, and its HUD button data. Its guid names it in
// the stored list of HUD buttons.
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "Modules/InAppPurchases/OfferButtonData.h"
#include "Modules/InAppPurchases/ProductDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiStoreOffersPopupModel;

class StoreOfferDefinition : public Core::Utils::ScriptableObjectWithGuid {
public:
    engine::Ref<UiStoreOffersPopupModel> _popupModel;
    engine::Ref<ProductDefinition> _productDefinition;
    OfferButtonData _offerButtonData;

    UiStoreOffersPopupModel* PopupModel() const { return _popupModel.Get(); }
    ProductDefinition* GetProductDefinition() const { return _productDefinition.Get(); }
    const InAppPurchases::OfferButtonData& GetOfferButtonData() const { return _offerButtonData; }

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Modules::InAppPurchases
