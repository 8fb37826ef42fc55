#pragma once
// The purchase service, a single service: the catalog, the grants found on its own object and
// children, and the chain DataLoaded -> ConfigureDefinitions -> DefinitionsConfigured ->
// Initialize -> Initialized. A catalog with a duplicate id ends its creation before any product
// is connected.
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/IProductListener.h"
#include "Modules/InAppPurchases/ProductsCatalog.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class InAppPurchaseService : public ::Core::MVVM::ZelBehaviour {
public:
    static ::Core::DependencyManagement::SingleContainer<InAppPurchaseService>& Container;

    engine::Ref<ProductsCatalog> _catalog;

    ::Core::MVVM::ObservableCommand<> DataLoaded;
    ::Core::MVVM::ObservableCommand<> DefinitionsConfigured;
    ::Core::MVVM::ObservableCommand<> Initialized;
    ::Core::MVVM::ObservableCommand<engine::Ref<ProductDefinition>> PurchaseCompleted;

    const std::vector<IProductListener*>& ProductListeners() const { return _productListeners; }
    ProductsCatalog* Catalog() const { return _catalog.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    virtual void LoadDefinitionsData() {}
    virtual void ConfigureDefinitions() {}
    virtual void Initialize() {}
    virtual void InitiatePurchase(ProductDefinition& product) = 0;
    virtual void OnBeforeDestroyed() {}

private:
    void OnDataLoaded() { ConfigureDefinitions(); }
    void OnDefinitionsConfigured() { Initialize(); }

    std::vector<IProductListener*> _productListeners;
    bool _created = false;
};

}  // namespace Modules::InAppPurchases
