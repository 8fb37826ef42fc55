#pragma once
// An upgrade zone: while the player stands still in it, money flows from the wallet into the
// zone's own stored account in growing chunks, coins flying from the player; once the account
// holds the next step's whole price, the purchase completes after 0.8 s of game time and the node
// rises one level. The account ("upgrade_" + node guid, balances "upgrade_" + node guid +
// currency guid) keeps partial payments across visits and runs.
//
// Choices:
//  - Only the player counts: Enter, Stay and Exit of any other invoker change nothing.
//  - Chunks go per currency, in order of first appearance: what is left is that currency's
//    summed lines minus the zone's balance of it; a chunk is the floor of PayStep capped by what
//    is left and by the wallet, in 64-bit integers.
//  - The account keeps the full price through the pause and pays it only in the frame that
//    raises the node. A zone destroyed in the pause cancels it: the money stays, and the next
//    still frame inside completes the purchase without paying again. If the node was raised
//    elsewhere meanwhile, the new step is bought only when the account covers it.
//  - The Stay frame allocates nothing: the price and the label are composed into kept buffers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Looting/LootAccount.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/NodeLevelInfo.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::Progression {

class ModelUpgradeTrigger : public Core::MVVM::AViewModel {
public:
    static constexpr const char* AccountPrefix = "upgrade_";
    static constexpr float PayPause = 0.8f;
    static constexpr float StandingDistance = 0.01f;

    engine::Ref<ProgressionNode> node;
    float payAcceleration = 10;
    float payCurve = 0.1f;
    float tickCooldown = 0.2f;
    std::vector<NodeLevelInfo> upgrades;

    Core::MVVM::ObservableData<bool> UpgradeVisible{false};
    Core::MVVM::ObservableData<bool> CanUpgrade{false};
    Core::MVVM::ObservableData<std::string> UpgradeLabel;
    Core::MVVM::ObservableData<float> UpgradeProgress{0.0f};
    Core::MVVM::ObservableData<bool> IsPaying{false};
    Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTrigger;
    Core::MVVM::ObservableCommand<> CommandTick;
    Core::MVVM::ObservableCommand<> CommandPay;
    Core::MVVM::ObservableCommand<> CommandBuy;

    glm::vec3 ActivatorPos{0.0f};
    float PayStep = 1;
    float HapticTimer = 0;
    float AccelerationMultiplier = 1;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Looting::ServiceInventory& Inventory() const;
    Core::MVVM::ObservableData<int32_t>& NodeProgress() const { return node->Progress; }
    // The step at the node's level; null outside the list.
    const NodeLevelInfo* NextUpgrade() const;
    Looting::LootAccount& Account();

    bool UpgradeReady();

    void OnProgress(const int32_t& level);
    void OnTrigger(const TriggerSystem::SignalTrigger& signal);

private:
    void Enter();
    void Stay(TriggerSystem::TriggerInvoker& invoker);
    void PayTick(TriggerSystem::TriggerInvoker& invoker);
    void RefreshLabels(const NodeLevelInfo& step);
    engine::Task<> CompletePurchase();

    std::unique_ptr<Looting::LootAccount> _account;
    std::vector<Looting::LootEntry> _price;
    std::string _label;
    bool _subscribed = false;
};

}  // namespace Modules::Progression
