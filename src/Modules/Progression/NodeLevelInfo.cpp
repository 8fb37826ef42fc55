#include "Modules/Progression/NodeLevelInfo.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Core/Utils/SiNumber.h"

namespace Modules::Progression {

using Looting::LootAccount;
using Looting::LootableDefinition;

namespace {

const LootableDefinition& CurrencyOf(const PriceEntry& line) {
    if (!line.currency) throw std::runtime_error("A price line has no currency");
    return *line.currency.Get();
}

// Calls f(currency, total) for each distinct currency in order of its first line, with the sum
// of all its lines; f returns false to stop. Rereads providers instead of allocating, since
// zones ask every frame.
template <class F>
void ForEachCurrency(const std::vector<PriceEntry>& price, F&& f) {
    for (size_t i = 0; i < price.size(); ++i) {
        const LootableDefinition& currency = CurrencyOf(price[i]);
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = &CurrencyOf(price[j]) == &currency;
        if (seen) continue;
        int64_t total = 0;
        for (size_t j = i; j < price.size(); ++j)
            if (&CurrencyOf(price[j]) == &currency) total += price[j].amount.Value();
        if (!f(currency, total)) return;
    }
}

void WriteLine(std::string& text, int64_t amount, const LootableDefinition& currency) {
    text += Core::Utils::SiNumber::ToSiNumber(amount);
    text += currency.RichTextIcon();
    text += '\n';
}

std::string Finish(std::string text) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    if (first >= last) return NodeLevelInfo::FreeLabel;
    return std::string(first, last);
}

int64_t BalanceOf(LootAccount& account, const LootableDefinition& currency) {
    return account.GetBalance(currency).Value();
}

}  // namespace

std::vector<Looting::LootEntry> NodeLevelInfo::ComposePrice() const {
    std::vector<Looting::LootEntry> entries;
    entries.reserve(price.size());
    for (const PriceEntry& line : price) entries.emplace_back(line.currency, line.amount.Value());
    return entries;
}

std::string NodeLevelInfo::BuildUpgradeLabel() const {
    std::string text;
    ForEachCurrency(price, [&](const LootableDefinition& currency, int64_t total) {
        if (total > 0) WriteLine(text, total, currency);
        return true;
    });
    return Finish(std::move(text));
}

std::string NodeLevelInfo::BuildEstimateLabel(LootAccount& account) const {
    std::string text;
    ForEachCurrency(price, [&](const LootableDefinition& currency, int64_t total) {
        const int64_t remaining = total - BalanceOf(account, currency);
        if (remaining > 0) WriteLine(text, remaining, currency);
        return true;
    });
    return Finish(std::move(text));
}

float NodeLevelInfo::CalculateProgress(LootAccount& account) const {
    int64_t due = 0;
    int64_t paid = 0;
    ForEachCurrency(price, [&](const LootableDefinition& currency, int64_t total) {
        if (total <= 0) return true;
        due += total;
        paid += std::clamp<int64_t>(BalanceOf(account, currency), 0, total);
        return true;
    });
    if (due == 0) return 1.0f;
    return static_cast<float>(static_cast<double>(paid) / static_cast<double>(due));
}

bool NodeLevelInfo::UpgradeReady(LootAccount& paid, LootAccount& owned) const {
    bool ready = true;
    ForEachCurrency(price, [&](const LootableDefinition& currency, int64_t total) {
        ready = total - BalanceOf(paid, currency) - BalanceOf(owned, currency) <= 0;
        return ready;
    });
    return ready;
}

float NodeLevelInfo::CalculateAccelerationMultiplier(LootAccount& account) const {
    int64_t remaining = 0;
    ForEachCurrency(price, [&](const LootableDefinition& currency, int64_t total) {
        remaining += std::max<int64_t>(total - BalanceOf(account, currency), 0);
        return true;
    });
    return static_cast<float>(1 + remaining);
}

}  // namespace Modules::Progression
