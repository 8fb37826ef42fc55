/*
 * Turns a step's price lines into labels, a paid share, a readiness test and an acceleration base.
 * These all go through ForEachCurrency, which hands over one summed total per currency, and differ
 * only in how they weigh that total against account balances. ComposePrice is the exception: it
 * copies the lines one to one. The overloads with an `out` parameter refill the caller's buffer,
 * while the others return a new object. Nothing is cached, so a changed balance or amount shows at
 * the next call.
 */
#include "Modules/Progression/NodeLevelInfo.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Core/Utils/SiNumber.h"

namespace Modules::Progression {

using Looting::LootAccount;
using Looting::LootableDefinition;

namespace {

// Each line ends with a newline; the finishing helpers strip the last one.
void WriteLine(std::string& text, int64_t amount, const LootableDefinition& currency) {
    text += Core::Utils::SiNumber::ToSiNumber(amount);
    // The icon tag written piece by piece: RichTextIcon() would build a string each call.
    text += "<sprite name=";
    text += currency.iconLabel;
    text += '>';
    text += '\n';
}

// Trims `text` in place; an empty result reads as the free label.
void FinishInPlace(std::string& text) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() points one past the last non-blank character. For blank or empty text `last` is
    // begin() and `first` is end(), which the test below catches.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    if (first >= last) {
        text.assign(NodeLevelInfo::FreeLabel);
        return;
    }
    // The tail goes first: erasing the front would shift the characters and leave `last` at the
    // wrong place.
    text.erase(last, text.end());
    text.erase(text.begin(), first);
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

// ForEachCurrency compares the addresses of the returned references, so lines merge only when they
// point to the same definition object. Summing the first currency visits every line, so a missing
// currency throws before the first callback.
const LootableDefinition& NodeLevelInfo::CurrencyOf(const PriceEntry& line) {
    if (!line.currency) throw std::runtime_error("A price line has no currency");
    return *line.currency.Get();
}

void NodeLevelInfo::ComposePrice(std::vector<Looting::LootEntry>& out) const {
    out.clear();
    // Lines are neither merged nor checked by CurrencyOf here: 30 and 25 coins stay two entries.
    for (const PriceEntry& line : price) out.emplace_back(line.currency, line.amount.Value());
}

void NodeLevelInfo::BuildEstimateLabel(LootAccount& account, std::string& out) const {
    out.clear();
    ForEachCurrency([&](const LootableDefinition& currency, int64_t total) {
        // A price of 55 with 20 in the account shows 35; with 60 it gives -5 and the currency is
        // left out. When nothing remains the text is empty and becomes FreeLabel.
        const int64_t remaining = total - BalanceOf(account, currency);
        if (remaining > 0) WriteLine(out, remaining, currency);
        return true;
    });
    FinishInPlace(out);
}

std::vector<Looting::LootEntry> NodeLevelInfo::ComposePrice() const {
    std::vector<Looting::LootEntry> entries;
    entries.reserve(price.size());
    for (const PriceEntry& line : price) entries.emplace_back(line.currency, line.amount.Value());
    return entries;
}

std::string NodeLevelInfo::BuildUpgradeLabel() const {
    std::string text;
    ForEachCurrency([&](const LootableDefinition& currency, int64_t total) {
        if (total > 0) WriteLine(text, total, currency);
        return true;
    });
    return Finish(std::move(text));
}

std::string NodeLevelInfo::BuildEstimateLabel(LootAccount& account) const {
    std::string text;
    ForEachCurrency([&](const LootableDefinition& currency, int64_t total) {
        const int64_t remaining = total - BalanceOf(account, currency);
        if (remaining > 0) WriteLine(text, remaining, currency);
        return true;
    });
    return Finish(std::move(text));
}

float NodeLevelInfo::CalculateProgress(LootAccount& account) const {
    int64_t due = 0;
    int64_t paid = 0;
    ForEachCurrency([&](const LootableDefinition& currency, int64_t total) {
        // Skipping these totals also keeps the clamp below valid, since its upper bound must not
        // be under 0.
        if (total <= 0) return true;
        due += total;
        // For 100 coins and 10 gems with balances of 150 and 0, this counts 100 of 110, about
        // 0.91.
        paid += std::clamp<int64_t>(BalanceOf(account, currency), 0, total);
        return true;
    });
    if (due == 0) return 1.0f;
    return static_cast<float>(static_cast<double>(paid) / static_cast<double>(due));
}

bool NodeLevelInfo::UpgradeReady(LootAccount& paid, LootAccount& owned) const {
    bool ready = true;
    ForEachCurrency([&](const LootableDefinition& currency, int64_t total) {
        // Tested per currency, so a surplus of one never covers another: 55 coins with 20 paid and
        // 35 owned leaves 0 and passes. The first shortfall stops the walk, and a price without
        // lines keeps the initial true.
        ready = total - BalanceOf(paid, currency) - BalanceOf(owned, currency) <= 0;
        return ready;
    });
    return ready;
}

float NodeLevelInfo::CalculateAccelerationMultiplier(LootAccount& account) const {
    int64_t remaining = 0;
    ForEachCurrency([&](const LootableDefinition& currency, int64_t total) {
        // 55 coins with 20 held and 10 gems with 12 held leave 35 and 0, so the result is 36.
        remaining += std::max<int64_t>(total - BalanceOf(account, currency), 0);
        return true;
    });
    return static_cast<float>(1 + remaining);
}

}  // namespace Modules::Progression
