/*
 * Pins down how an account keeps its balances and how prices are tested and paid. Balances are
 * connected to the preferences on first use, under the account id followed by the currency guid,
 * and live accounts with equal ids work on the same balance objects. A payment of several lines is
 * tested as a whole before any balance changes. The last tests cover the multiplication of loot
 * entries, with its rounding and its limits.
 */
#include <limits>
#include <string>
#include <vector>

#include "Modules/Looting/LootAccount.h"
#include "Modules/Looting/LootUtility.h"
#include "Modules/Progression/EconomyFixture.h"
#include "engine/Listener.h"

using Modules::Looting::LootAccount;
using Modules::Looting::LootableDefinition;
using Modules::Looting::LootEntry;
using Modules::Looting::LootUtility;

namespace {

class LootAccountTest : public EconomyTest {
protected:
    // `MakeCurrency` runs in the initializer list because reference members must be bound there.
    // It also leaves wallet entries in the preferences, which one test below relies on.
    LootAccountTest() : coins(MakeCurrency("coin")), gems(MakeCurrency("gem")) {}
    LootableDefinition& coins;
    LootableDefinition& gems;
};

TEST_F(LootAccountTest, BalanceIsStoredUnderAccountIdPlusCurrencyGuid) {
    {
        LootAccount zone("upgrade_mixer");
        // Asking `IsCached` must not create the entry it asks about, hence the count of 0 right
        // after it.
        EXPECT_FALSE(zone.IsCached(coins));
        EXPECT_EQ(zone.CachedCount(), 0u);
        zone.Receive(coins, 30);
        EXPECT_TRUE(zone.IsCached(coins));
        EXPECT_FALSE(zone.IsCached(gems)) << "a currency never asked for has no entry";
        EXPECT_EQ(prefs().GetInt("upgrade_mixercoin", -1), 30);
        EXPECT_FALSE(prefs().HasKey("upgrade_mixergem"));
    }
    // A later account with the same id (a restart of the zone) reads what is stored.
    LootAccount again("upgrade_mixer");
    EXPECT_EQ(again.GetBalance(coins).Value(), 30);
    EXPECT_EQ(again.GetBalance(gems).Value(), 0);
    EXPECT_EQ(prefs().GetInt("upgrade_mixergem", -1), 0) << "connecting writes the default at once";
}

TEST_F(LootAccountTest, EnabledCurrencyConnectsItsWalletBalance) {
    // No test code has asked for a balance yet, so these keys come from creating the two
    // currencies.
    EXPECT_TRUE(prefs().HasKey("__inventory_coin"));
    EXPECT_TRUE(prefs().HasKey("__inventory_gem"));
    // Stored before the currency exists, to show that connecting keeps a saved value. If the
    // default were written over it, the balance below would be 0 instead of 12.
    prefs().SetInt("__inventory_ruby", 12);
    LootableDefinition& ruby = MakeCurrency("ruby");
    LootAccount wallet("__inventory_");
    EXPECT_EQ(wallet.GetBalance(ruby).Value(), 12);
}

TEST_F(LootAccountTest, TwoLiveAccountsWithOneIdShareTheirBalances) {
    LootAccount a("upgrade_x");
    LootAccount b("upgrade_x");
    std::vector<int> seenByB;
    // Adding a listener calls it at once with the current value, which is the leading 0 in the
    // expected list. The 40 and the 25 come from changes made through either account.
    b.GetBalance(coins).AddListener(
        engine::Listener<void(const int32_t&)>::Fn([&](const int32_t& v) { seenByB.push_back(v); }));

    a.Receive(coins, 40);
    EXPECT_EQ(b.GetBalance(coins).Value(), 40);
    b.Pay(coins, 15);
    EXPECT_EQ(a.GetBalance(coins).Value(), 25);
    // Compares addresses: both accounts hand out one object, not two that are kept equal. That is
    // why a payment through one is seen by the other without a reload.
    EXPECT_EQ(&a.GetBalance(coins), &b.GetBalance(coins));
    EXPECT_EQ(seenByB, (std::vector<int>{0, 40, 25}));
    EXPECT_EQ(prefs().GetInt("upgrade_xcoin"), 25);

    // Neither can spend what the other already spent.
    EXPECT_TRUE(a.TryPay(std::vector<LootEntry>{{&coins, 25}}));
    EXPECT_FALSE(b.TryPay(std::vector<LootEntry>{{&coins, 1}}));
    EXPECT_EQ(b.GetBalance(coins).Value(), 0);
}

struct PayCase {
    const char* name;
    int coins, gems;                              // balances before
    // A list and not a map, since a currency may appear more than once in a price and the order of
    // the lines is part of the cases.
    std::vector<std::pair<int, int>> lines;       // (0 coins / 1 gems, amount)
    bool paid;
    int coinsAfter, gemsAfter;
};

TEST_F(LootAccountTest, PayCases) {
    // The repeated cases require lines of one currency to be added up. With 50 coins, 30 and 25
    // each fit alone, but 55 does not. In the case with gems in between, 30 + 31 = 61 misses 60 by
    // one, so comparing neighbouring lines would not be enough. A refused price must leave both
    // balances as they were.
    const std::vector<PayCase> cases = {
        {"exact", 50, 0, {{0, 50}}, true, 0, 0},
        {"short", 50, 0, {{0, 60}}, false, 50, 0},
        {"several lines", 50, 10, {{0, 30}, {1, 10}}, true, 20, 0},
        {"several lines, second short", 50, 10, {{0, 30}, {1, 20}}, false, 50, 10},
        {"repeated currency, short", 50, 0, {{0, 30}, {0, 25}}, false, 50, 0},
        {"repeated currency, enough", 55, 0, {{0, 30}, {0, 25}}, true, 0, 0},
        {"repeated currency around another", 60, 5, {{0, 30}, {1, 5}, {0, 31}}, false, 60, 5},
        {"zero price", 0, 0, {{0, 0}, {1, 0}}, true, 0, 0},
        {"no lines", 7, 0, {}, true, 7, 0},
    };
    int index = 0;
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate id per case keeps the balances apart. With a shared id each case would start
        // from what the one before it had stored.
        LootAccount account("pay" + std::to_string(index++));
        account.Receive(coins, c.coins);
        account.Receive(gems, c.gems);
        std::vector<LootEntry> price;
        for (auto [which, amount] : c.lines) price.emplace_back(which == 0 ? &coins : &gems, amount);

        // Asked before `TryPay`, which changes the balances. Both must give the same answer.
        EXPECT_EQ(account.CanPay(price), c.paid);
        EXPECT_EQ(account.TryPay(price), c.paid);
        EXPECT_EQ(account.GetBalance(coins).Value(), c.coinsAfter);
        EXPECT_EQ(account.GetBalance(gems).Value(), c.gemsAfter);
        EXPECT_GE(account.GetBalance(coins).Value(), 0);
    }
}

TEST_F(LootAccountTest, SingleLineTestsAndUntestedPay) {
    LootAccount account("single");
    account.Receive(LootEntry{&coins, 10});
    EXPECT_TRUE(account.CanPay(coins, 10));
    EXPECT_FALSE(account.CanPay(LootEntry{&coins, 11}));
    // 10 - 25 = -15. Callers that must not go below zero have to test first or use `TryPay`.
    account.Pay(LootEntry{&coins, 25});
    EXPECT_EQ(account.GetBalance(coins).Value(), -15) << "Pay alone is never refused";
    // Entries are applied line by line and negative amounts are accepted: -15 + 5 - 1 = -11.
    account.Receive(std::vector<LootEntry>{{&coins, 5}, {&gems, 3}, {&coins, -1}});
    EXPECT_EQ(account.GetBalance(coins).Value(), -11);
    EXPECT_EQ(account.GetBalance(gems).Value(), 3);
}

TEST_F(LootAccountTest, BalancesSaturateInsteadOfWrapping) {
    LootAccount account("big");
    account.Receive(coins, std::numeric_limits<int32_t>::max());
    account.Receive(coins, 10);
    EXPECT_EQ(account.GetBalance(coins).Value(), std::numeric_limits<int32_t>::max());
    // The needed sum is one above the int32 maximum. In 32 bits it could wrap to a negative number
    // and look affordable.
    EXPECT_FALSE(account.CanPay(std::vector<LootEntry>{{&coins, std::numeric_limits<int32_t>::max()}, {&coins, 1}}))
        << "sums do not overflow either";
}

TEST_F(LootAccountTest, ClearZeroesOnlyTheRequestedBalances) {
    // The gem value is stored, but this account never asks for it. `Clear` works on connected
    // balances, so the 9 survives.
    prefs().SetInt("clrgem", 9);
    LootAccount account("clr");
    account.Receive(coins, 30);
    account.Clear();
    EXPECT_EQ(account.GetBalance(coins).Value(), 0);
    EXPECT_EQ(prefs().GetInt("clrcoin", -1), 0);
    EXPECT_EQ(prefs().GetInt("clrgem", -1), 9);
}

TEST_F(LootAccountTest, EntryWithoutCurrencyIsAnError) {
    LootAccount account("bad");
    // An entry without a currency is treated as a caller's mistake and throws instead of returning
    // false like a price that is too high.
    EXPECT_THROW(account.TryPay(std::vector<LootEntry>{{nullptr, 1}}), std::invalid_argument);
}

TEST_F(LootAccountTest, MultipliedEntriesAreFloored) {
    const std::vector<LootEntry> entries = {{&coins, 7}, {&gems, 3}, {&coins, -3}};
    const auto out = LootUtility::GetMultipliedLootEntries(entries, 1.5f);
    // Entries keep their order and are not merged, so the two coin entries stay separate.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].type.Get(), &coins);
    // 7 x 1.5 = 10.5 becomes 10 and 3 x 1.5 = 4.5 becomes 4. For -4.5 flooring goes down to -5,
    // where an integer cast would give -4.
    EXPECT_EQ(out[0].amount, 10);
    EXPECT_EQ(out[1].type.Get(), &gems);
    EXPECT_EQ(out[1].amount, 4);
    EXPECT_EQ(out[2].amount, -5) << "floor, not truncation";
}

TEST_F(LootAccountTest, MultipliedEntriesSaturateAtTheIntegerLimits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // Converting a float outside the int32 range is undefined in C++, so the clamp has to come
    // before the conversion. Infinity ends at the limit of its sign. NaN gives 0, and so does 0 x
    // infinity, which is itself NaN.
    const struct {
        int32_t amount;
        float multiplier;
        int32_t expected;
    } cases[] = {{kMax, 2.0f, kMax},
                 {1'000'000, 1e30f, kMax},
                 {-1'000'000, 1e30f, kMin},
                 {5, std::numeric_limits<float>::infinity(), kMax},
                 {5, -std::numeric_limits<float>::infinity(), kMin},
                 {5, std::numeric_limits<float>::quiet_NaN(), 0},
                 {0, std::numeric_limits<float>::infinity(), 0}};
    for (const auto& c : cases) {
        const std::vector<LootEntry> entries = {{&coins, c.amount}};
        EXPECT_EQ(LootUtility::GetMultipliedLootEntries(entries, c.multiplier)[0].amount, c.expected)
            << c.amount << " x " << c.multiplier;
    }
}

}  // namespace
