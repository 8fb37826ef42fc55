/*
 * Keeps currency balances that accounts with the same id share. GetBalance looks in the account's
 * own cache, then asks SharedBalance, which finds a live balance in the registry or creates one
 * and connects it to the preferences. Receive, Pay and the tests all go through GetBalance, and
 * both directions of change end in Add, which clamps. Accounts and enabled currency assets own the
 * balances; the registry only observes them.
 */
#include "Modules/Looting/LootAccount.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "Core/MVVM/ObservableUtils.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"

namespace Modules::Looting {

namespace {

// Per preference store, the live balances by key. Entries expire with their last holder and
// are swept when a new balance is made, so a store that is gone (a finished test engine)
// leaves nothing that a new store at the same address could pick up while it is held.
using BalanceMap = std::unordered_map<std::string, std::weak_ptr<LootAccount::Balance>>;

std::unordered_map<const engine::Preferences*, BalanceMap>& Registry() {
    static std::unordered_map<const engine::Preferences*, BalanceMap> registry;
    return registry;
}

// Drops expired balances, then stores left with none. Taking the iterator that erase returns keeps
// the walk valid.
void Sweep() {
    auto& registry = Registry();
    for (auto store = registry.begin(); store != registry.end();) {
        std::erase_if(store->second, [](const auto& entry) { return entry.second.expired(); });
        store = store->second.empty() ? registry.erase(store) : std::next(store);
    }
}

}  // namespace

LootAccount::LootAccount(std::string accountId) : _id(std::move(accountId)) {}

std::shared_ptr<LootAccount::Balance> LootAccount::SharedBalance(const std::string& accountId,
                                                                const LootableDefinition& definition) {
    const engine::Preferences* store = &engine::Engine::Current().preferences();
    const std::string key = accountId + definition.guid;
    if (auto found = Registry().find(store); found != Registry().end()) {
        if (auto it = found->second.find(key); it != found->second.end())
            if (auto live = it->second.lock()) return live;
    }
    Sweep();
    auto balance = std::make_shared<Balance>(0);
    Core::MVVM::ObservableUtils::ConnectPref<int32_t>(*balance, key, 0);
    // Looked up afresh because Sweep may have erased this store's map. The entry is weak, so the
    // returned pointer is what keeps the balance alive.
    Registry()[store][key] = balance;
    return balance;
}

LootAccount::Balance& LootAccount::GetBalance(const LootableDefinition& definition) {
    // Matched by the asset's address, so two definitions with one guid get two cache entries that
    // point to the same balance. The reference stays valid when the cache grows, since entries
    // hold pointers.
    for (const CacheEntry& entry : _cache)
        if (entry.definition.Get() == &definition) return *entry.balance;
    auto balance = SharedBalance(_id, definition);
    _cache.push_back({engine::Ref<const LootableDefinition>(&definition), balance});
    return *balance;
}

bool LootAccount::IsCached(const LootableDefinition& definition) const {
    return std::ranges::any_of(_cache, [&](const CacheEntry& e) { return e.definition.Get() == &definition; });
}

const LootableDefinition& LootAccount::CurrencyOf(const LootEntry& entry) {
    // Receiving a list stops here at the faulty line, with earlier lines already credited.
    if (!entry.type) throw std::invalid_argument("A loot entry has no currency");
    return *entry.type.Get();
}

void LootAccount::Add(Balance& balance, int64_t delta) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // Summed in 64 bits so that it cannot wrap before the clamp: 2147483000 + 1000 is stored as
    // 2147483647.
    balance.SetValue(static_cast<int32_t>(std::clamp(static_cast<int64_t>(balance.Value()) + delta, lo, hi)));
}

void LootAccount::Receive(std::span<const LootEntry> entries) {
    for (const LootEntry& e : entries) Receive(e);
}

void LootAccount::Receive(const LootEntry& entry) { Receive(CurrencyOf(entry), entry.amount); }

void LootAccount::Receive(const LootableDefinition& definition, int32_t amount) {
    Add(GetBalance(definition), amount);
}

bool LootAccount::CanPay(std::span<const LootEntry> entries) {
    // Each stored balance is tested once, against the sum of all its lines; no allocation.
    for (size_t i = 0; i < entries.size(); ++i) {
        // Lines are grouped by the address of their balance, not by definition. For 30 A, 5 B, 25
        // A, the first line tests A against 55, the second tests B against 5, and the third is
        // skipped as seen. An empty list can be paid.
        Balance* balance = &GetBalance(CurrencyOf(entries[i]));
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = &GetBalance(CurrencyOf(entries[j])) == balance;
        if (seen) continue;
        int64_t total = 0;
        for (size_t j = i; j < entries.size(); ++j)
            if (&GetBalance(CurrencyOf(entries[j])) == balance) total += entries[j].amount;
        if (balance->Value() < total) return false;
    }
    return true;
}

bool LootAccount::CanPay(const LootEntry& entry) { return CanPay(CurrencyOf(entry), entry.amount); }

bool LootAccount::CanPay(const LootableDefinition& definition, int32_t amount) {
    return GetBalance(definition).Value() >= amount;
}

bool LootAccount::TryPay(std::span<const LootEntry> entries) {
    if (!CanPay(entries)) return false;
    // Runs only after the whole list passed, so no line can fail halfway. Listeners may still see
    // the balances between two lines.
    for (const LootEntry& e : entries) Pay(e);
    return true;
}

void LootAccount::Pay(const LootEntry& entry) { Pay(CurrencyOf(entry), entry.amount); }

void LootAccount::Pay(const LootableDefinition& definition, int32_t amount) {
    // Widened before negating, because the smallest 32-bit value has no positive counterpart.
    Add(GetBalance(definition), -static_cast<int64_t>(amount));
}

void LootAccount::Clear() {
    // The balances are shared, so other accounts with this id see the zero too. The cache itself
    // is kept.
    for (const CacheEntry& entry : _cache) entry.balance->SetValue(0);
}

}  // namespace Modules::Looting
