/*
 * Pins down how a level's price list turns into labels, a paid share, a readiness answer and an
 * acceleration base. The rule behind all of them is that lines of the same currency are added up
 * first, and then each currency is judged by itself against the accounts. Most tests run a table
 * of price lists against accounts that start empty, and the last two cover remote overrides and a
 * line with no currency.
 */
#include <string>
#include <vector>

#include "Core/RemoteConfig/ServiceRemoteConfig.h"
#include "Modules/Looting/LootAccount.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/Progression/NodeLevelInfo.h"

using Modules::Looting::LootAccount;
using Modules::Looting::LootableDefinition;
using Modules::Progression::NodeLevelInfo;
using Modules::Progression::PriceEntry;

namespace {

class NodeLevelInfoTest : public EconomyTest {
protected:
    // The references bind to currencies owned by the base fixture, which is already built when
    // these initialisers run.
    NodeLevelInfoTest() : coins(MakeCurrency("coin")), gems(MakeCurrency("gem")) {}

    NodeLevelInfo Price(std::vector<std::pair<LootableDefinition*, int>> lines) {
        NodeLevelInfo info;
        for (auto [currency, amount] : lines) info.price.emplace_back(currency, amount);
        return info;
    }
    static std::string Tag(const char* name) { return std::string("<sprite name=") + name + ">"; }

    LootableDefinition& coins;
    LootableDefinition& gems;
    LootAccount paid{"upgrade_n"};
    LootAccount owned{"__inventory_"};
};

TEST_F(NodeLevelInfoTest, UpgradeLabelWritesEveryCurrencyAboveZero) {
    struct Case {
        const char* name;
        NodeLevelInfo info;
        std::string expected;
    };
    // Repeated lines merge at the place where the currency first appears: coins 30, gems 5, coins
    // 25 gives 55 coins and then 5 gems. Currencies at zero are left out, and when nothing remains
    // the label is "FREE" instead of an empty string.
    const std::vector<Case> cases = {
        {"one line", Price({{&coins, 150}, {&gems, 0}}), "150" + Tag("coin")},
        {"two currencies", Price({{&coins, 150}, {&gems, 20}}), "150" + Tag("coin") + "\n20" + Tag("gem")},
        {"compact number", Price({{&coins, 12345}}), "12.3k" + Tag("coin")},
        {"one currency added up", Price({{&coins, 30}, {&gems, 5}, {&coins, 25}}), "55" + Tag("coin") + "\n5" + Tag("gem")},
        {"all zero", Price({{&coins, 0}, {&gems, 0}}), "FREE"},
        {"no lines", Price({}), "FREE"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.info.BuildUpgradeLabel(), c.expected) << c.name;
}

TEST_F(NodeLevelInfoTest, EstimateLabelWritesWhatRemains) {
    const NodeLevelInfo info = Price({{&coins, 150}, {&gems, 20}, {&coins, 50}});
    EXPECT_EQ(info.BuildEstimateLabel(paid), "200" + Tag("coin") + "\n20" + Tag("gem"));
    // The coin lines total 150 + 50 = 200, so 120 paid leaves 80. Paying 25 of 20 gems removes the
    // gem line instead of showing a negative rest, and the surplus does not reduce the coins.
    paid.Receive(coins, 120);
    EXPECT_EQ(info.BuildEstimateLabel(paid), "80" + Tag("coin") + "\n20" + Tag("gem"));
    paid.Receive(gems, 25);
    EXPECT_EQ(info.BuildEstimateLabel(paid), "80" + Tag("coin"));
    paid.Receive(coins, 80);
    EXPECT_EQ(info.BuildEstimateLabel(paid), "FREE");
}

TEST_F(NodeLevelInfoTest, ProgressIsThePaidShare) {
    struct Case {
        const char* name;
        NodeLevelInfo info;
        int coinsPaid, gemsPaid;
        float expected;
    };
    // What counts as paid is capped per currency: 200 coins against 100 coins and 100 gems gives
    // (100 + 0) / 200 = 0.5. A total price of zero counts as fully paid, which also avoids
    // dividing by zero.
    const std::vector<Case> cases = {
        {"quarter", Price({{&coins, 400}}), 100, 0, 0.25f},
        {"nothing paid", Price({{&coins, 400}}), 0, 0, 0.0f},
        {"one currency added up", Price({{&coins, 30}, {&coins, 25}}), 50, 0, 50.0f / 55.0f},
        {"surplus does not cover another currency", Price({{&coins, 100}, {&gems, 100}}), 200, 0, 0.5f},
        {"zero price", Price({{&coins, 0}, {&gems, 0}}), 0, 0, 1.0f},
        {"no lines", Price({}), 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        // Each case has an account name of its own, so no case starts from the balance of another.
        LootAccount account("progress_" + std::string(c.name));
        account.Receive(coins, c.coinsPaid);
        account.Receive(gems, c.gemsPaid);
        EXPECT_FLOAT_EQ(c.info.CalculateProgress(account), c.expected) << c.name;
    }
}

TEST_F(NodeLevelInfoTest, UpgradeReadyWhenPaidAndOwnedCoverEveryCurrency) {
    struct Case {
        const char* name;
        NodeLevelInfo info;
        int paidCoins, ownedCoins, ownedGems;
        bool expected;
    };
    // Paid and owned amounts are added per currency and compared with the merged price: 30 + 25 =
    // 55 is not covered by 20 + 30 but is by 20 + 35. The paid account gets no gems here, so gems
    // must come from the owned one. Meeting the price exactly is enough.
    const std::vector<Case> cases = {
        {"exact", Price({{&coins, 50}}), 20, 30, 0, true},
        {"short", Price({{&coins, 50}}), 20, 29, 0, false},
        {"one currency added up, short", Price({{&coins, 30}, {&coins, 25}}), 20, 30, 0, false},
        {"one currency added up, enough", Price({{&coins, 30}, {&coins, 25}}), 20, 35, 0, true},
        {"second currency short", Price({{&coins, 10}, {&gems, 5}}), 0, 10, 4, false},
        {"zero price", Price({{&coins, 0}}), 0, 0, 0, true},
        {"no lines", Price({}), 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        LootAccount p("ready_paid_" + std::string(c.name));
        LootAccount o("ready_owned_" + std::string(c.name));
        p.Receive(coins, c.paidCoins);
        o.Receive(coins, c.ownedCoins);
        o.Receive(gems, c.ownedGems);
        EXPECT_EQ(c.info.UpgradeReady(p, o), c.expected) << c.name;
    }
}

TEST_F(NodeLevelInfoTest, AccelerationBaseIsOnePlusTheRemainder) {
    const NodeLevelInfo info = Price({{&coins, 300}});
    // Nothing paid gives 1 + 300 = 301. Once 350 is paid the remainder stays at 0 instead of going
    // to -50, so the result does not fall below 1.
    EXPECT_FLOAT_EQ(info.CalculateAccelerationMultiplier(paid), 301.0f);
    paid.Receive(coins, 300);
    EXPECT_FLOAT_EQ(info.CalculateAccelerationMultiplier(paid), 1.0f);
    paid.Receive(coins, 50);
    EXPECT_FLOAT_EQ(info.CalculateAccelerationMultiplier(paid), 1.0f) << "overpaid";
    EXPECT_FLOAT_EQ(Price({}).CalculateAccelerationMultiplier(paid), 1.0f);
}

TEST_F(NodeLevelInfoTest, ComposePriceReadsRemoteConfigurationOverrides) {
    Core::RemoteConfig::ServiceRemoteConfig config;
    config.integers.emplace_back("price_mixer", 777);
    // The service has to be enabled before the price is read, as the override is looked up when
    // the price is composed.
    config.Enable();

    NodeLevelInfo info = Price({{&coins, 150}, {&gems, 0}});
    // The key links the line to the override, so 777 replaces the 150 written in the line. The gem
    // line has no key and keeps its own 0.
    info.price[0].amount.key = "price_mixer";
    const auto entries = info.ComposePrice();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type.Get(), &coins);
    EXPECT_EQ(entries[0].amount, 777);
    EXPECT_EQ(entries[1].type.Get(), &gems);
    EXPECT_EQ(entries[1].amount, 0) << "zero lines are kept";
    EXPECT_EQ(info.BuildUpgradeLabel(), "777" + Tag("coin"));
    // The service is a local object, so it is disabled before it goes out of scope.
    config.Disable();
}

TEST_F(NodeLevelInfoTest, LineWithoutCurrencyIsAnError) {
    NodeLevelInfo info;
    // Adding the line is accepted; the error comes when the label is built.
    info.price.emplace_back(nullptr, 10);
    EXPECT_THROW(info.BuildUpgradeLabel(), std::runtime_error);
}

}  // namespace
