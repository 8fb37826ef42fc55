#pragma once
// The game's purchase service: binds each product's ownership to the preference store, shows the
// shop button and hands purchases to the store connection's adapter on the same object. Without
// an adapter, a development build only raises the product's Initiated.
#include "Modules/InAppPurchases/InAppPurchaseService.h"
#include "engine/GameObject.h"

namespace Modules::InAppPurchases {

class OstraStoreAdapter;

class OstraInAppPurchasesService : public InAppPurchaseService {
public:
    engine::Ref<engine::GameObject> _canvasShopButton;

    void Fields(engine::FieldVisitor& v) override;
    void LoadDefinitionsData() override;
    void ConfigureDefinitions() override { DefinitionsConfigured.Emit(); }
    void Initialize() override { Initialized.Emit(); }
    void InitiatePurchase(ProductDefinition& product) override;
    void RestorePurchases();
};

}  // namespace Modules::InAppPurchases
