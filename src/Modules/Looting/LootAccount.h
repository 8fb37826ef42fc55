#pragma once
// A named set of stored integer balances, one per currency. Balance of currency C in account
// A: the integer preference A.id + C.guid (no separator), default 0, connected with
// ObservableUtils::ConnectPref when first requested.
//
// Choices:
//  - One stored value, one observable. Two live accounts with the same id (two inventories
//    during a scene change, two zones over one node) would otherwise each cache a balance for
//    the same key and drift apart, the last writer winning in the store. Balances therefore
//    live in this type's static registry, per preference store and keyed by the preference
//    key: every live holder of a key gets the same observable and sees every change. The
//    registry holds them weakly; a balance lives while an account (or its currency asset, for
//    the wallet) holds it, so a new store (a new engine) never sees another store's balances.
//  - Lines of one currency are added up before comparing: [30 coins, 25 coins] against 50
//    coins cannot be paid, so TryPay never takes a balance below zero. "One currency" means
//    one stored balance (two definitions with the same guid draw on the same money).
//  - Receive and Pay saturate at the 32-bit range instead of wrapping around.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/Object.h"

namespace Modules::Looting {

class LootAccount {
public:
    using Balance = Core::MVVM::ObservableData<int32_t>;

    explicit LootAccount(std::string accountId);
    LootAccount(const LootAccount&) = delete;
    LootAccount& operator=(const LootAccount&) = delete;

    const std::string& id() const { return _id; }

    // The observable balance of that currency (created, cached and connected on first request).
    Balance& GetBalance(const LootableDefinition& definition);

    // Adds to the balances, in order, without any test (any sign).
    void Receive(std::span<const LootEntry> entries);
    void Receive(const LootEntry& entry);
    void Receive(const LootableDefinition& definition, int32_t amount);

    // Whether the balances cover every line, lines of one currency added up.
    bool CanPay(std::span<const LootEntry> entries);
    bool CanPay(const LootEntry& entry);
    bool CanPay(const LootableDefinition& definition, int32_t amount);

    // All or nothing: pays every line in order when CanPay holds; otherwise changes nothing.
    bool TryPay(std::span<const LootEntry> entries);

    // Subtracts without any test (a balance may become negative).
    void Pay(const LootEntry& entry);
    void Pay(const LootableDefinition& definition, int32_t amount);

    // Sets every balance requested so far to 0 (stored); others keep their stored values.
    void Clear();

    // Whether this account has requested that currency's balance yet.
    bool IsCached(const LootableDefinition& definition) const;
    size_t CachedCount() const { return _cache.size(); }

    // The shared balance behind accountId + definition.guid in the running engine's store,
    // connected on first use. Holders keep it alive.
    static std::shared_ptr<Balance> SharedBalance(const std::string& accountId, const LootableDefinition& definition);

private:
    struct CacheEntry {
        engine::Ref<const LootableDefinition> definition;
        std::shared_ptr<Balance> balance;
    };

    static const LootableDefinition& CurrencyOf(const LootEntry& entry);
    static void Add(Balance& balance, int64_t delta);

    std::string _id;
    std::vector<CacheEntry> _cache;
};

}  // namespace Modules::Looting
