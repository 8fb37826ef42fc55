/*
 * Pays out currency when a product's purchase completes, listening to the product only while
 * enabled. OnCompleted first settles which currency and how much, then hands both to the
 * inventory, then announces the currency through MoneyReceived. An early return on a missing
 * restaurant or currency skips the payment and the announcement together, so listeners do not
 * react to money that was not granted.
 */
#include "Modules/InAppPurchases/GetMoneyOnPurchaseCompleted.h"

#include "Modules/LevelsMap/LevelMapPartModel.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/Looting/ServiceInventory.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::GetMoneyOnPurchaseCompleted, "GetMoneyOnPurchaseCompleted");

namespace Modules::InAppPurchases {

void GetMoneyOnPurchaseCompleted::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_lootReward", _lootReward);
    v.Field("_isHardCurrency", _isHardCurrency);
    v.Field("_hardLootEntry", _hardLootEntry);
    v.Field("_productDefinition", _productDefinition);
}

void GetMoneyOnPurchaseCompleted::OnEnable() {
    if (_productDefinition.Get()) _productDefinition->Completed.AddListener<&GetMoneyOnPurchaseCompleted::OnCompleted>(this);
}

void GetMoneyOnPurchaseCompleted::OnDisable() {
    if (_productDefinition.Get())
        _productDefinition->Completed.RemoveListener<&GetMoneyOnPurchaseCompleted::OnCompleted>(this);
}

void GetMoneyOnPurchaseCompleted::OnCompleted() {
    Looting::LootableDefinition* currency = nullptr;
    int32_t amount = 0;
    // Both conditions are needed: with the flag set but no type in the entry, the purchase falls
    // through to the restaurant's currency and the _lootReward amount.
    if (_isHardCurrency && _hardLootEntry.type.Get()) {
        // The hard entry needs no restaurant.
        currency = _hardLootEntry.type.Get();
        amount = _hardLootEntry.amount;
    } else {
        auto map = LevelsMap::LevelsMapModel::Container().Resolve(true);
        LevelsMap::LevelMapPartModel* part = map.Get() ? map->CurrentLevelPart.Value().Get() : nullptr;
        LevelsMap::CafeData* cafe = part ? part->_cafeData.Get() : nullptr;
        if (!cafe) {
            engine::Log::Exception("A currency purchase completed with no current restaurant; nothing was granted", this);
            return;
        }
        currency = cafe->GetCurrencyDefinition();
        // The amount depends on the restaurant that is current when the purchase completes, not
        // when it was started. Without a _lootReward it is 0, and the code below still runs with
        // that 0.
        amount = _lootReward.Get() ? _lootReward->GetReward(cafe->LevelIndex()) : 0;
    }
    if (!currency) {
        engine::Log::Exception("The current restaurant has no passive-income currency; nothing was granted", this);
        return;
    }
    Looting::ServiceInventory::Container.Resolve()->Receive(*currency, amount, Looting::LootTransactionReason::Iap,
                                                             std::string("transactionId"));
    // Comes after Receive, so listeners are told once the inventory has been given the amount.
    _moneyReceived.Emit(engine::Ref<Looting::LootableDefinition>(currency));
}

}  // namespace Modules::InAppPurchases
