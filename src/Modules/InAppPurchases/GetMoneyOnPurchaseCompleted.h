#pragma once
// A purchase that pays currency: the hard entry when it is set, else the current restaurant's
// passive-income currency by its level index. Without a current restaurant it pays nothing and
// logs an error.
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/IMoneyReceivedEvent.h"
#include "Modules/InAppPurchases/IProductListener.h"
#include "Modules/InAppPurchases/LootReward.h"
#include "Modules/Looting/LootEntry.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class GetMoneyOnPurchaseCompleted : public ::Core::MVVM::ZelBehaviour,
                                    public IProductListener,
                                    public IMoneyReceivedEvent {
public:
    engine::Ref<LootReward> _lootReward;
    bool _isHardCurrency = false;
    Looting::LootEntry _hardLootEntry;
    engine::Ref<ProductDefinition> _productDefinition;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    ProductDefinition* GetProductDefinition() const override { return _productDefinition.Get(); }
    ::Core::MVVM::ObservableCommand<engine::Ref<Looting::LootableDefinition>>& MoneyReceived() override {
        return _moneyReceived;
    }
    void OnCompleted();

private:
    ::Core::MVVM::ObservableCommand<engine::Ref<Looting::LootableDefinition>> _moneyReceived;
};

}  // namespace Modules::InAppPurchases
