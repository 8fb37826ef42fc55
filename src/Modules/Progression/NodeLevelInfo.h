#pragma once
// One purchasable step of a node: its price lines and whether a rewarded advert may pay for it
// instead. Callers keep one per level and take the element at the node's level as the next step.
//
// Lines of one currency are added up before anything is compared or shown, so a price of
// [30 coins, 25 coins] reads as 55 coins everywhere: in the labels, in the paid share, in
// UpgradeReady and in the acceleration base (and LootAccount::CanPay does the same). Currencies
// keep the order of their first line. Amounts are read from their providers at each call.
//
// Choices:
//  - A step without lines (an empty list; there is no separate "no list") is free: its labels
//    read "FREE", it is ready, its paid share is 1 and its acceleration base 1.
//  - The paid share counts each currency's balance only up to that currency's price, so money
//    beyond one line never makes up for another; a price summing to 0 has share 1.
//  - The acceleration base is 1 + what remains to pay, each currency's remainder taken as 0
//    once it is covered.
//  - A line without a currency is an authoring error: std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Modules/Looting/LootAccount.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/Progression/PriceEntry.h"
#include "engine/FieldVisitor.h"

namespace Modules::Progression {

struct NodeLevelInfo {
    static constexpr const char* FreeLabel = "FREE";

    std::vector<PriceEntry> price;
    bool allowRewarded = false;

    void Fields(engine::FieldVisitor& v) {
        v.Field("price", price);
        v.Field("allowRewarded", allowRewarded);
    }

    // One entry per line, in order, with the line's current amount (zero lines included).
    std::vector<Looting::LootEntry> ComposePrice() const;
    // The same into `out` (cleared first), which keeps its storage between calls.
    void ComposePrice(std::vector<Looting::LootEntry>& out) const;
    // Calls f(currency, total) for each currency in order of its first line, with the sum of
    // its lines; f returns false to stop. Allocates nothing.
    template <class F>
    void ForEachCurrency(F&& f) const {
        for (size_t i = 0; i < price.size(); ++i) {
            const Looting::LootableDefinition& currency = CurrencyOf(price[i]);
            bool seen = false;
            for (size_t j = 0; j < i && !seen; ++j) seen = &CurrencyOf(price[j]) == &currency;
            if (seen) continue;
            int64_t total = 0;
            for (size_t j = i; j < price.size(); ++j)
                if (&CurrencyOf(price[j]) == &currency) total += price[j].amount.Value();
            if (!f(currency, total)) return;
        }
    }
    // The full price: each currency whose amount is above 0, as compact number + sprite tag.
    std::string BuildUpgradeLabel() const;
    // What remains to pay given what `account` holds, each currency with something left.
    std::string BuildEstimateLabel(Looting::LootAccount& account) const;
    // The same into `out`, reusing its storage (no allocation once it has held the label).
    void BuildEstimateLabel(Looting::LootAccount& account, std::string& out) const;
    // The paid share of the price, 0..1.
    float CalculateProgress(Looting::LootAccount& account) const;
    // Whether what is paid plus what is owned covers every currency of the price.
    bool UpgradeReady(Looting::LootAccount& paid, Looting::LootAccount& owned) const;
    // 1 + the amount still to pay (at least 1).
    float CalculateAccelerationMultiplier(Looting::LootAccount& account) const;

    // The line's currency; a line without one is an authoring error (std::runtime_error).
    static const Looting::LootableDefinition& CurrencyOf(const PriceEntry& line);
};

}  // namespace Modules::Progression
