#pragma once
// Runs a loot-for-loot card: the reward follows the level index and the current restaurant's
// reward node; the button pays the cost (all or nothing) and receives the reward (reason Other),
// then announces the currency received.
//
// Choices: no exchange while the reward is unset (no current restaurant); the reward node's
// listener is removed from the node it was added to.
#include <array>
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/IMoneyReceivedEvent.h"
#include "Modules/InAppPurchases/LootForLootCardModel.h"
#include "Modules/InAppPurchases/LootForLootCardView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class LootForLootCardPresenter : public Core::MVVM::ZelBehaviour, public IMoneyReceivedEvent {
public:
    engine::Ref<LootForLootCardModel> _model;
    engine::Ref<LootForLootCardView> _view;

    Core::MVVM::ObservableCommand<engine::Ref<Looting::LootableDefinition>>& MoneyReceived() override {
        return _moneyReceived;
    }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateRewardData();
    void UpdateView();
    void Exchange();

    // The current restaurant's reward node; null without one.
    static Progression::ProgressionNode* RewardNode();

private:
    void OnLoot(const Looting::LootEntry&) { UpdateView(); }
    void OnLevelIndex(const int32_t&) { UpdateDataAndView(); }
    void OnNodeProgress() { UpdateDataAndView(); }
    void UpdateDataAndView() {
        UpdateRewardData();
        UpdateView();
    }

    std::array<Looting::LootEntry, 1> _lootEntries;
    Core::MVVM::ObservableCommand<engine::Ref<Looting::LootableDefinition>> _moneyReceived;
    engine::Ref<LootForLootCardModel> _listenedModel;
    engine::Ref<LootForLootCardView> _listenedView;
    engine::Ref<Progression::ProgressionNode> _rewardNode;
    bool _listensToLevel = false;
};

}  // namespace Modules::InAppPurchases
