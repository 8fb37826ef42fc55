/*
 * Moves currency in and out of one lazily created account and reports each movement to analytics.
 * Payments and receipts both change the account first and build their events from the resulting
 * balance. Receipts also advance a progression node tied to the currency, whereas payments leave
 * those nodes alone.
 */
#include "Modules/Looting/ServiceInventory.h"

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Looting/EventLootTransaction.h"
#include "Modules/Looting/LootTransactionType.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::ServiceInventory, "ServiceInventory");

namespace Modules::Looting {

Core::DependencyManagement::SingleContainer<ServiceInventory>& ServiceInventory::Container =
    Core::DependencyManagement::ZelLocator::Single<ServiceInventory>();

using Core::DependencyManagement::ZelLocator;

namespace {
constexpr const char* kSourceType = "sourceType";
constexpr const char* kSourceId = "sourceId";
}  // namespace

void ServiceInventory::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("counters", counters);
}

void ServiceInventory::Awake() { Container.Attach(this); }

void ServiceInventory::OnDestroy() { Container.Detach(this); }

LootAccount& ServiceInventory::Account() {
    // Created on demand, so a balance can be asked for without a set-up call first.
    if (!_account) _account = std::make_unique<LootAccount>(std::string(Key));
    return *_account;
}

bool ServiceInventory::TryPay(std::span<const LootEntry> cost) {
    LootAccount& wallet = Account();
    // A refused payment ends here, before any event is sent.
    if (!wallet.TryPay(cost)) return false;
    auto analytics = ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>();
    for (const LootEntry& e : cost) {
        // The whole price is already gone when the first event is built: lines of 30 and 20 in one
        // currency, paid from 100, both report a balance of 50.
        analytics->Send(EventLootTransaction(LootTransactionType::Spend, e.type, e.amount,
                                             wallet.GetBalance(*e.type).Value(), LootTransactionReason::Other,
                                             std::nullopt, kSourceType, kSourceId));
    }
    return true;
}

void ServiceInventory::Receive(const LootableDefinition& definition, int32_t amount, LootTransactionReason reason,
                               std::optional<std::string> reasonReference) {
    LootAccount& wallet = Account();
    wallet.Receive(definition, amount);
    for (const LootCounter& c : counters) {
        // Currencies are matched by address, not by content.
        if (c.definition.Get() != &definition) continue;
        if (Progression::ProgressionNode* node = c.counter.Get()) node->AddProgress(amount, false);
        // Only the first counter of a currency is fed; a second entry for it gets nothing, even
        // when the first has no node.
        break;
    }
    const engine::Ref<const LootableDefinition> currency(&definition);
    ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>()->Send(
        EventLootTransaction(LootTransactionType::Get, currency, amount, wallet.GetBalance(definition).Value(), reason,
                             std::move(reasonReference), kSourceType, kSourceId));
}

}  // namespace Modules::Looting
