#pragma once
// The player's wallet: the single ServiceInventory of the locator, attached when created and
// detached when destroyed. Its account is "__inventory_", so balances are stored under
// "__inventory_" + currency guid.
//
// Every movement is reported to ServiceZelAnalytics as an EventLootTransaction, after the
// balances changed; the analytics service is required (its absence throws "Service
// ServiceZelAnalytics not registered" once the money has moved). Payments are all or nothing
// over the price lines, lines of one currency added up (see LootAccount).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Looting/LootAccount.h"
#include "Modules/Looting/LootCounter.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/Looting/LootTransactionReason.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/FieldVisitor.h"

namespace Modules::Looting {

class ServiceInventory : public Core::MVVM::ZelBehaviour {
public:
    static constexpr std::string_view Key = "__inventory_";

    static Core::DependencyManagement::SingleContainer<ServiceInventory>& Container;

    std::vector<LootCounter> counters;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // The wallet, made on first use.
    LootAccount& Account();
    LootAccount::Balance& GetBalance(const LootableDefinition& definition) { return Account().GetBalance(definition); }
    int32_t GetAmount(const LootableDefinition& definition) { return GetBalance(definition).Value(); }
    bool CanPay(std::span<const LootEntry> cost) { return Account().CanPay(cost); }
    // Pays every line or nothing; on success one Spend event per line, each with the balance
    // after the whole payment.
    bool TryPay(std::span<const LootEntry> cost);
    // Adds the amount (any sign), feeds the currency's counter node, then one Get event.
    void Receive(const LootableDefinition& definition, int32_t amount, LootTransactionReason reason,
                 std::optional<std::string> reasonReference = std::nullopt);
    void Clear() { Account().Clear(); }

private:
    std::unique_ptr<LootAccount> _account;
};

}  // namespace Modules::Looting
