#pragma once
// Connects a product card to its view: the price follows the store's data, the button is
// interactable for a consumable and for a non-consumable not yet owned (nor covered by an owned
// bundle member), and the card hides while locked, covered or owned. The button buys through the
// purchase service.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/InAppPurchaseService.h"
#include "Modules/InAppPurchases/PurchaseProductCard.h"
#include "Modules/InAppPurchases/PurchaseProductView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class PurchaseProductPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<PurchaseProductCard> _purchaseProductCard;
    engine::Ref<PurchaseProductView> _productView;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshView();
    void RefreshButton();
    void RefreshCard();

private:
    void OnPurchaseCompleted(const engine::Ref<ProductDefinition>&) { RefreshCard(); }
    void OnClicked();
    void OnActive(const bool&) {
        RefreshButton();
        RefreshCard();
    }
    void OnNodeLevel(const int32_t&) { RefreshCard(); }

    engine::Ref<InAppPurchaseService> _inAppPurchaseService;
    engine::Ref<ProductDefinition> _product;
    engine::Ref<Progression::ProgressionNode> _node;
};

}  // namespace Modules::InAppPurchases
