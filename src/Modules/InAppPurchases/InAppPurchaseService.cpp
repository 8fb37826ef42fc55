/*
 * Gathers the product listeners, then subscribes the service to its own commands, so that raising
 * one stage calls the next virtual step. The steps are empty here: derived classes fill them in,
 * and the chain moves on only when something emits DataLoaded and DefinitionsConfigured.
 */
#include "Modules/InAppPurchases/InAppPurchaseService.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/GameObject.h"

namespace Modules::InAppPurchases {

::Core::DependencyManagement::SingleContainer<InAppPurchaseService>& InAppPurchaseService::Container =
    ::Core::DependencyManagement::ZelLocator::Single<InAppPurchaseService>();

void InAppPurchaseService::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_catalog", _catalog);
}

void InAppPurchaseService::Awake() {
    std::vector<engine::Component*> components;
    gameObject().GetComponentsInChildren<engine::Component>(components);
    _productListeners.clear();
    for (engine::Component* component : components)
        if (auto* listener = dynamic_cast<IProductListener*>(component)) _productListeners.push_back(listener);
    DataLoaded.AddListener<&InAppPurchaseService::OnDataLoaded>(this);
    DefinitionsConfigured.AddListener<&InAppPurchaseService::OnDefinitionsConfigured>(this);
    Container.Attach(this);
    _created = true;
    if (_catalog.Get()) _catalog->Initialize();  // a duplicate id throws: nothing below runs
    // Called last, so an override finds the listeners gathered, the chain connected and any
    // catalog initialized.
    LoadDefinitionsData();
}

void InAppPurchaseService::OnDestroy() {
    // The hook runs first, while the service is still attached and its chain connected.
    OnBeforeDestroyed();
    Container.Detach(this);
    DataLoaded.RemoveListener<&InAppPurchaseService::OnDataLoaded>(this);
    DefinitionsConfigured.RemoveListener<&InAppPurchaseService::OnDefinitionsConfigured>(this);
}

}  // namespace Modules::InAppPurchases
