/*
 * Decouples the store's callbacks from their effects. The callbacks only queue an Answer; Update
 * drains the queue once the level is ready, and Deliver turns each entry into product and service
 * events in order of arrival. Products are found by id through the catalog of the service on the
 * same object. Requests go the other way, straight to the connection, and are dropped when there
 * is none.
 */
#include "Modules/InAppPurchases/OstraStoreAdapter.h"

#include "Modules/InAppPurchases/InAppPurchaseService.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::OstraStoreAdapter, "OstraStoreAdapter");

namespace Modules::InAppPurchases {

namespace {
using ProductsHandler = engine::Listener<void(const std::vector<engine::StoreProduct>&)>;
using SuccessHandler = engine::Listener<void(const engine::StoreReceipt&)>;
using FailedHandler = engine::Listener<void(const std::string&, const std::string&)>;
using RestoredHandler = engine::Listener<void(const std::string&)>;

ProductType ToProductType(engine::StoreProductType type) {
    switch (type) {
        case engine::StoreProductType::Consumable: return ProductType::Consumable;
        case engine::StoreProductType::NonConsumable: return ProductType::NonConsumable;
        case engine::StoreProductType::Subscription: return ProductType::Subscription;
    }
    // Reached only by a value outside the three listed types.
    return ProductType::Unknown;
}
}  // namespace

void OstraStoreAdapter::Start() {
    _store = engine::StoreConnection::TryCurrent();
    if (!_store) return;
    _store->onProductsFetched.Add(ProductsHandler::Of<&OstraStoreAdapter::OnProductsFetched>(this));
    _store->onPurchaseSucceeded.Add(SuccessHandler::Of<&OstraStoreAdapter::OnPurchaseSucceeded>(this));
    _store->onPurchaseFailed.Add(FailedHandler::Of<&OstraStoreAdapter::OnPurchaseFailed>(this));
    _store->onRestored.Add(RestoredHandler::Of<&OstraStoreAdapter::OnRestored>(this));
    // Asked last, so that an answer raised during this very call already finds its handlers.
    _store->Initialize();
}

void OstraStoreAdapter::OnDestroy() {
    // The stored pointer is only compared until it proves to be the current connection; one that
    // was replaced or closed must not be dereferenced.
    if (!_store || engine::StoreConnection::TryCurrent() != _store) return;
    _store->onProductsFetched.Remove(ProductsHandler::Of<&OstraStoreAdapter::OnProductsFetched>(this));
    _store->onPurchaseSucceeded.Remove(SuccessHandler::Of<&OstraStoreAdapter::OnPurchaseSucceeded>(this));
    _store->onPurchaseFailed.Remove(FailedHandler::Of<&OstraStoreAdapter::OnPurchaseFailed>(this));
    _store->onRestored.Remove(RestoredHandler::Of<&OstraStoreAdapter::OnRestored>(this));
}

bool OstraStoreAdapter::LevelReady() {
    auto manager = LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true);
    // No scene manager counts as ready, otherwise the answers would wait forever.
    return !manager.Get() || manager->Ready.Value();
}

void OstraStoreAdapter::Update() {
    if (_waiting.empty() || !LevelReady()) return;
    // Moved out: a handler may start another purchase whose answer queues again.
    std::vector<Answer> answers = std::move(_waiting);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
    // before handlers can add to it.
    _waiting.clear();
    for (const Answer& answer : answers) Deliver(answer);
}

InAppPurchaseService* OstraStoreAdapter::Service() const { return GetComponent<InAppPurchaseService>(); }

ProductDefinition* OstraStoreAdapter::Product(const std::string& id) const {
    InAppPurchaseService* service = Service();
    return service && service->Catalog() ? service->Catalog()->Find(id) : nullptr;
}

void OstraStoreAdapter::Purchase(ProductDefinition& product) {
    // Raised even without a connection, and before the store is asked, so listeners hear of the
    // start before any outcome.
    product.Initiated.Emit();
    if (_store) _store->Purchase(product._id);
}

void OstraStoreAdapter::Restore() {
    if (_store) _store->Restore();
}

void OstraStoreAdapter::OnProductsFetched(const std::vector<engine::StoreProduct>& products) {
    // The queued answer carries no list of its own: two fetches before a delivery both deliver the
    // newest products.
    _products = products;
    _waiting.push_back({Kind::Products, {}, {}});
}
void OstraStoreAdapter::OnPurchaseSucceeded(const engine::StoreReceipt& receipt) {
    _waiting.push_back({Kind::Success, receipt.productId, receipt.transactionId});
}
void OstraStoreAdapter::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    _waiting.push_back({Kind::Failure, productId, reason});
}
void OstraStoreAdapter::OnRestored(const std::string& productId) {
    _waiting.push_back({Kind::Restored, productId, {}});
}

void OstraStoreAdapter::DeliverProducts() {
    InAppPurchaseService* service = Service();
    // Leaves `_dataLoaded` false, so a later fetch can still start the service's chain.
    if (!service || !service->Catalog()) return;
    for (const auto& data : _products) {
        ProductDefinition* product = service->Catalog()->Find(data.id);
        if (!product) continue;
        product->Price.SetValue(static_cast<float>(data.price));
        product->PriceString.SetValue(data.priceText);
        product->CurrencyCode.SetValue(data.currencyCode);
        product->ProductType.SetValue(ToProductType(data.type));
        // Ownership is only ever added here; a product reported as not owned keeps its present
        // Active.
        if (data.owned) product->Active.SetValue(true);
        product->DataInstalled.Emit();
    }
    // Raised after the loop, so the chain it starts sees every matched product filled in. It
    // happens once per adapter; a later fetch refreshes the products without configuring the
    // service again.
    if (!_dataLoaded) {
        _dataLoaded = true;
        service->DataLoaded.Emit();
    }
}

void OstraStoreAdapter::Deliver(const Answer& answer) {
    if (answer.kind == Kind::Products) {
        DeliverProducts();
        return;
    }
    ProductDefinition* product = Product(answer.productId);
    if (!product) {
        engine::Log::Warning("The store answered for an unknown product \"" + answer.productId + "\"", this);
        // For a success this also skips FinishTransaction, so the transaction stays open with the
        // store.
        return;
    }
    switch (answer.kind) {
        case Kind::Success: {
            // Only Consumable is excluded, so a product of type Unknown becomes active as well.
            if (product->ProductType.Value() != ProductType::Consumable) product->Active.SetValue(true);
            product->Completed.Emit();
            if (InAppPurchaseService* service = Service())
                service->PurchaseCompleted.Emit(engine::Ref<ProductDefinition>(product));
            product->Finished.Emit();
            // Durable before finished: a kill before this line leaves the receipt to come again.
            engine::Engine::Current().preferences().Save();
            // For a success the detail is the transaction id; for a failure it is the reason.
            if (_store) _store->FinishTransaction(answer.detail);
            break;
        }
        case Kind::Failure:
            product->Failed.Emit(answer.detail);
            product->Finished.Emit();
            break;
        case Kind::Restored: {
            product->Active.SetValue(true);
            // Listeners are matched by definition pointer and run after Active is set but before
            // Restored. Neither Completed nor Finished is raised, so a handler tied to those does
            // not run for a restore.
            if (InAppPurchaseService* service = Service())
                for (IProductListener* listener : service->ProductListeners())
                    if (listener->GetProductDefinition() == product) listener->OnProductRestored();
            product->Restored.Emit();
            break;
        }
        // Already handled above; listed so that the switch names each kind.
        case Kind::Products: break;
    }
}

}  // namespace Modules::InAppPurchases
