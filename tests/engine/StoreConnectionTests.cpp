/*
 * Plays through purchases against a store connection that reads its products from a JSON file and
 * keeps its transactions in a ledger file. A journal turns the store's events into text lines, so
 * tests compare both content and order. Answers arrive through events as frames are stepped, not
 * from the calls themselves. Opening a second connection on the same folder stands for restarting
 * the game: the settings and the ledger carry over, and objects in memory do not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/StoreConnection.h"
#include "support/EngineFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Every answer of the connection as one line: "products coins:0 no_ads:1", "success txn-1 no_ads", ...
class StoreJournal {
public:
    // The listeners hold `this`, so the journal must stay where it was built while the store can
    // still raise events. Build it before stepping, or earlier answers are missed.
    explicit StoreJournal(engine::StoreConnection& store) {
        using engine::Listener;
        store.onProductsFetched.Add(Listener<void(const std::vector<engine::StoreProduct>&)>::Fn(
            [this](const std::vector<engine::StoreProduct>& products) {
                std::string line = "products";
                for (const auto& p : products) line += " " + p.id + ":" + (p.owned ? "1" : "0");
                lines.push_back(line);
            }));
        store.onPurchaseSucceeded.Add(Listener<void(const engine::StoreReceipt&)>::Fn(
            [this](const engine::StoreReceipt& r) { lines.push_back("success " + r.transactionId + " " + r.productId); }));
        store.onPurchaseFailed.Add(Listener<void(const std::string&, const std::string&)>::Fn(
            [this](const std::string& id, const std::string& reason) { lines.push_back("failed " + id + " " + reason); }));
        store.onRestored.Add(Listener<void(const std::string&)>::Fn([this](const std::string& id) { lines.push_back("restored " + id); }));
        store.onRestoreFinished.Add(Listener<void()>::Fn([this] { lines.push_back("restore done"); }));
    }
    Lines lines;
};

class StoreConnectionTest : public EngineTest {
protected:
    // The folder carries the test's name, which keeps tests apart, and is emptied first in case an
    // earlier run left files, since an old ledger would change ownership and transaction ids.
    StoreConnectionTest() {
        dir = std::filesystem::temp_directory_path() /
              ("store-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // store loads it.
        std::ofstream(dir / "store.json") << R"({"outcome": "success", "products": [
            {"id": "coins", "price": "$0.99", "currencyCode": "USD", "type": "Consumable"},
            {"id": "no_ads", "price": "$2.49", "currencyCode": "USD", "type": "NonConsumable"}]})";
    }
    ~StoreConnectionTest() override { std::filesystem::remove_all(dir); }

    // A connection as one run of the game opens it.
    void Open(engine::StoreConnection& store) {
        store.LoadSettings(dir / "store.json");
        store.SetLedgerPath(dir / engine::StoreConnection::kLedgerFileName);
    }

    std::filesystem::path dir;
};

TEST_F(StoreConnectionTest, SettingsGiveProductsWithPricesAndBadSettingsNameTheFault) {
    engine::StoreConnection store;
    Open(store);
    ASSERT_EQ(store.products().size(), 2u);
    EXPECT_EQ(store.products()[1].priceText, "$2.49");
    EXPECT_DOUBLE_EQ(store.products()[1].price, 2.49);
    EXPECT_EQ(store.products()[1].type, engine::StoreProductType::NonConsumable);

    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"products": [{"id": "a", "price": "$1"}, {"id": "a", "price": "$1"}]})", "listed twice"},
        {R"({"products": [{"id": "a", "price": "$1", "type": "Gift"}]})", "unknown product type"},
        {R"({"outcome": "maybe", "products": []})", "unknown store outcome"},
        {R"([1])", "bad.json: not an object"},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "bad.json") << c.text;
        engine::StoreConnection other;
        // Either exception type will do; what counts is that the message names the fault.
        try {
            other.LoadSettings(dir / "bad.json");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST_F(StoreConnectionTest, ProductsArriveAtTheNextFrameAndPurchasesAnswerHalfASecondLater) {
    engine::StoreConnection store;
    StoreJournal journal(store);
    Open(store);
    store.Initialize();
    EXPECT_TRUE(journal.lines.empty());
    Step();
    EXPECT_EQ(journal.lines, (Lines{"products coins:0 no_ads:0"}));

    journal.lines.clear();
    store.Purchase("no_ads");
    store.Purchase("coins");  // while no_ads is in flight
    Step();
    EXPECT_EQ(journal.lines, (Lines{"failed coins purchase in progress"}));
    // Half a second less two frames of a sixtieth: one was stepped above and one is left over, so
    // the purchase is still unanswered. The two steps below carry it past the mark.
    StepSeconds(0.5 - 2.0 / 60);
    EXPECT_EQ(journal.lines.size(), 1u);
    Step(2);
    EXPECT_EQ(journal.lines, (Lines{"failed coins purchase in progress", "success txn-1 no_ads"}));
    EXPECT_TRUE(store.Owns("no_ads"));

    journal.lines.clear();
    store.Purchase("no_ads");
    Step();
    EXPECT_EQ(journal.lines, (Lines{"failed no_ads already owned"}));

    journal.lines.clear();
    store.SetOutcome(engine::StoreOutcome::Fail);
    store.Purchase("coins");
    StepSeconds(0.6);
    EXPECT_EQ(journal.lines, (Lines{"failed coins cancelled"}));
}

TEST_F(StoreConnectionTest, AnUnfinishedTransactionComesAgainAtTheNextStartAndAFinishedOneNever) {
    {
        // Leaving this block ends the first run with txn-1 paid but not finished.
        engine::StoreConnection store;
        Open(store);
        store.Initialize();
        Step();
        store.Purchase("coins");
        store.Purchase("coins");  // refused: one purchase, one payment
        StepSeconds(0.6);
        // Killed before the game finished it.
    }
    {
        engine::StoreConnection store;
        StoreJournal journal(store);
        Open(store);
        store.Initialize();
        Step();
        // The second run made no purchase; the success comes from the ledger, with the same
        // transaction id.
        EXPECT_EQ(journal.lines, (Lines{"products coins:0 no_ads:0", "success txn-1 coins"}));
        store.FinishTransaction("txn-1");
        EXPECT_EQ(store.ledger().at(0).state, "finished");
    }
    engine::StoreConnection store;
    StoreJournal journal(store);
    Open(store);
    store.Initialize();
    Step();
    EXPECT_EQ(journal.lines, (Lines{"products coins:0 no_ads:0"}));
    // One entry: the finished transaction stays on record, and the refused second purchase never
    // got there.
    EXPECT_EQ(store.ledger().size(), 1u);
}

TEST_F(StoreConnectionTest, APendingPurchaseIsApprovedOrDeclinedByTheNextStart) {
    for (auto next : {engine::StoreOutcome::Success, engine::StoreOutcome::Fail}) {
        // Each round needs a fresh ledger: after the first, no_ads is owned, and buying it again
        // would be refused.
        std::filesystem::remove(dir / engine::StoreConnection::kLedgerFileName);
        {
            engine::StoreConnection store;
            StoreJournal journal(store);
            Open(store);
            store.SetOutcome(engine::StoreOutcome::Pending);
            store.Initialize();
            Step();
            store.Purchase("no_ads");
            // Twice the usual wait, to show that a pending purchase gives neither success nor
            // failure.
            StepSeconds(1);
            EXPECT_EQ(journal.lines, (Lines{"products coins:0 no_ads:0"}));
            EXPECT_FALSE(store.Owns("no_ads"));
        }
        engine::StoreConnection store;
        StoreJournal journal(store);
        Open(store);
        store.SetOutcome(next);
        store.Initialize();
        Step();
        // The order differs: an approval comes after the product list, which already shows no_ads
        // as owned, while a refusal comes before it.
        if (next == engine::StoreOutcome::Success)
            EXPECT_EQ(journal.lines, (Lines{"products coins:0 no_ads:1", "success txn-1 no_ads"}));
        else
            EXPECT_EQ(journal.lines, (Lines{"failed no_ads declined", "products coins:0 no_ads:0"}));
    }
}

TEST_F(StoreConnectionTest, RestoreAnswersOwnedNonConsumablesAndTheLedgerOutlivesTheSave) {
    {
        engine::StoreConnection store;
        Open(store);
        store.Initialize();
        Step();
        store.Purchase("no_ads");
        StepSeconds(0.6);
        store.FinishTransaction("txn-1");
        // Bought and finished as well, yet a consumable does not count as owned, so the later run
        // shows coins:0 and does not restore it.
        store.Purchase("coins");
        StepSeconds(0.6);
        store.FinishTransaction("txn-2");
    }
    engine::StoreConnection store;
    StoreJournal journal(store);
    Open(store);
    store.Initialize();
    // Called in the same frame as Initialize(); the answers still follow the product list.
    store.Restore();
    Step();
    EXPECT_EQ(journal.lines, (Lines{"products coins:0 no_ads:1", "restored no_ads", "restore done"}));
    // Counts cover this connection alone: the earlier run's purchases are in the ledger but not in
    // here.
    EXPECT_EQ(store.CallCount("Restore"), 1);
    EXPECT_EQ(store.CallCount("Purchase"), 0);

    // A ledger that cannot be parsed is reported at once by SetLedgerPath, not taken as an empty
    // one, which would lose what the player owns.
    std::ofstream(dir / engine::StoreConnection::kLedgerFileName) << "{broken";
    engine::StoreConnection damaged;
    EXPECT_THROW(damaged.SetLedgerPath(dir / engine::StoreConnection::kLedgerFileName), std::runtime_error);
}

}  // namespace
