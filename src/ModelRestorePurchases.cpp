/*
 * Connects BtnRestore to the purchase service: Start adds the listener and OnDestroy removes the
 * same one. Each press resolves the service afresh, so none is held in between.
 */
#include "ModelRestorePurchases.h"

#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/InAppPurchases/OstraInAppPurchasesService.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ModelRestorePurchases, "ModelRestorePurchases");

void ModelRestorePurchases::Properties(Core::MVVM::PropertyVisitor& v) { v.Property("BtnRestore", BtnRestore); }

void ModelRestorePurchases::Start() { BtnRestore.AddListener<&ModelRestorePurchases::OnRestore>(this); }

void ModelRestorePurchases::OnDestroy() { BtnRestore.RemoveListener<&ModelRestorePurchases::OnRestore>(this); }

void ModelRestorePurchases::OnRestore() {
    auto service = Modules::InAppPurchases::InAppPurchaseService::Container.Resolve(true);
    // The cast gives null for another kind of service or for none, and the press then does
    // nothing.
    if (auto* ostra = dynamic_cast<Modules::InAppPurchases::OstraInAppPurchasesService*>(service.Get()))
        ostra->RestorePurchases();
}
