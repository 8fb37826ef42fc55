/*
 * Supplies the steps of the base service: ownership is bound to preferences during creation, and
 * the two later stages pass straight on. Purchases and restores go to the adapter, looked up at
 * each call.
 */
#include "Modules/InAppPurchases/OstraInAppPurchasesService.h"

#include "Core/MVVM/ObservableUtils.h"
#include "Modules/InAppPurchases/OstraStoreAdapter.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::OstraInAppPurchasesService, "OstraInAppPurchasesService");

namespace Modules::InAppPurchases {

void OstraInAppPurchasesService::Fields(engine::FieldVisitor& v) {
    InAppPurchaseService::Fields(v);
    v.Field("_canvasShopButton", _canvasShopButton);
}

void OstraInAppPurchasesService::LoadDefinitionsData() {
    if (_canvasShopButton.Get()) _canvasShopButton->SetActive(true);
    if (!Catalog()) return;
    // The key uses the asset's guid, not its store id, so changing a guid leaves the saved
    // ownership under the old key.
    for (const auto& product : Catalog()->AllDefinitionsList())
        if (product.Get())
            ::Core::MVVM::ObservableUtils::ConnectPref(product->Active, "product_def_active_" + product->guid, false);
}

void OstraInAppPurchasesService::InitiatePurchase(ProductDefinition& product) {
    if (auto* adapter = GetComponent<OstraStoreAdapter>(); adapter && adapter->HasConnection()) {
        adapter->Purchase(product);
        // The adapter raises Initiated itself, so falling through would raise it twice in a
        // development build.
        return;
    }
    if (engine::Engine::Current().application().isDevelopmentBuild) product.Initiated.Emit();
}

void OstraInAppPurchasesService::RestorePurchases() {
    if (auto* adapter = GetComponent<OstraStoreAdapter>()) adapter->Restore();
}

}  // namespace Modules::InAppPurchases
