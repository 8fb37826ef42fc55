#pragma once
// Beside OstraInAppPurchasesService: turns the engine's store connection into the product and
// service events, in order.
// - At start it asks the connection for its products. Their answer writes each product's price
//   fields, sets Active for an owned product, emits each DataInstalled, then the service's
//   DataLoaded.
// - A success sets a non-consumable's Active, then emits Completed, the service's
//   PurchaseCompleted and Finished; the transaction is finished with the connection only after
//   the save holding its grant is durable, so one a kill cut short comes again after the next
//   DataLoaded and is granted then. A failure emits Failed and Finished.
// - A restore sets Active, calls OnProductRestored on the product's listeners and emits Restored.
// Answers wait while a level is loading (the scene manager's Ready is false).
#include <string>
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/ProductDefinition.h"
#include "engine/StoreConnection.h"

namespace Modules::InAppPurchases {

class InAppPurchaseService;

class OstraStoreAdapter : public ::Core::MVVM::ZelBehaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool HasConnection() const { return _store != nullptr; }
    void Purchase(ProductDefinition& product);
    void Restore();

    void OnProductsFetched(const std::vector<engine::StoreProduct>& products);
    void OnPurchaseSucceeded(const engine::StoreReceipt& receipt);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void OnRestored(const std::string& productId);

private:
    enum class Kind { Products, Success, Failure, Restored };
    struct Answer {
        Kind kind;
        std::string productId;
        std::string detail;  // transaction id or failure reason
    };
    static bool LevelReady();
    void Deliver(const Answer& answer);
    void DeliverProducts();
    InAppPurchaseService* Service() const;
    ProductDefinition* Product(const std::string& id) const;

    engine::StoreConnection* _store = nullptr;
    std::vector<engine::StoreProduct> _products;
    std::vector<Answer> _waiting;
    bool _dataLoaded = false;
};

}  // namespace Modules::InAppPurchases
