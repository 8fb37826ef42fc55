#pragma once
// The platform's in-app store, simulated. It validates nothing: a real connection would check
// each receipt with the platform or a server; this one has none and trusts its own ledger.
//
// One connection is current at a time, as with the publisher SDK: constructing one makes it
// current, its destruction restores the one current before.
//
// - Products come from a settings asset (id, price text such as "$0.99", currency code, type)
//   and an outcome ("success", "fail" or "pending") that every purchase of the run gets.
// - Initialize() answers at the next frame's update point (at once with no engine running):
//   purchases left pending by the last run are approved (outcome success) or declined (any other
//   outcome, raised as a failure "declined"); then the products with their ownership
//   (onProductsFetched); then every approved receipt not yet finished (onPurchaseSucceeded), so
//   a transaction a kill left unfinished comes again.
// - Purchase(id) is answered 0.5 s of unscaled time later: success with a receipt, failure
//   "cancelled", or nothing (pending, left for the next start). An owned non-consumable fails
//   "already owned" and a purchase while another is in flight fails "purchase in progress",
//   both at the next update point.
// - FinishTransaction marks a receipt done; finished receipts are not delivered again.
// - Restore() answers, at the next update point, each owned non-consumable (onRestored) and then
//   onRestoreFinished.
// - The ledger (receipts and their state) lives in a file beside the save, so ownership survives
//   a lost save; it is rewritten whole (temporary file, then rename) on every change.
// Every call is recorded in order. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CancellationToken.h"
#include "engine/Listener.h"

namespace engine {

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class StoreOutcome { Success, Fail, Pending };

struct StoreProduct {
    std::string id;
    std::string priceText;  // "$0.99"
    double price = 0;       // read from the price text
    std::string currencyCode;
    StoreProductType type = StoreProductType::Consumable;
    bool owned = false;  // set in what onProductsFetched hands out
};

struct StoreReceipt {
    std::string transactionId;
    std::string productId;
};

// One ledger entry: "pending" (waiting for approval), "unfinished" (paid, not yet finished by the
// game) or "finished".
struct StoreLedgerEntry {
    std::string transactionId;
    std::string productId;
    std::string state;
};

struct StoreCall {
    std::string method;
    std::string argument;  // the product or transaction id; empty when the call has none
};

class StoreConnection {
public:
    static constexpr std::string_view kLedgerFileName = "store-ledger.json";
    static constexpr double kAnswerDelay = 0.5;

    StoreConnection();
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    static StoreConnection& Current();
    static StoreConnection* TryCurrent();

    // The settings asset: {"outcome": "success", "products": [{"id", "price", "currencyCode",
    // "type": "Consumable" | "NonConsumable" | "Subscription"}]}. Throws std::runtime_error naming
    // the file and the fault.
    void LoadSettings(const std::filesystem::path& file);
    void SetProducts(std::vector<StoreProduct> products);
    const std::vector<StoreProduct>& products() const { return _products; }
    void SetOutcome(StoreOutcome outcome) { _outcome = outcome; }
    StoreOutcome outcome() const { return _outcome; }
    // "success", "fail" or "pending"; throws std::invalid_argument otherwise.
    static StoreOutcome ParseOutcome(std::string_view text);

    // Reads the ledger at that path (absent: empty) and writes it there from now on. Throws
    // std::runtime_error naming the file when it cannot be read.
    void SetLedgerPath(const std::filesystem::path& file);
    const std::vector<StoreLedgerEntry>& ledger() const { return _ledger; }

    void Initialize();
    bool initialized() const { return _initialized; }
    void Purchase(std::string_view productId);
    void FinishTransaction(std::string_view transactionId);
    void Restore();
    // An approved receipt of a non-consumable or subscription exists.
    bool Owns(std::string_view productId) const;

    ListenerList<void(const std::vector<StoreProduct>&)> onProductsFetched;
    ListenerList<void(const StoreReceipt&)> onPurchaseSucceeded;
    ListenerList<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
    ListenerList<void(const std::string& productId)> onRestored;
    ListenerList<void()> onRestoreFinished;

    const std::vector<StoreCall>& calls() const { return _calls; }
    int CallCount(std::string_view method) const;

private:
    friend struct StoreConnectionAnswers;

    const StoreProduct* Find(std::string_view productId) const;
    void Record(std::string method, std::string argument);
    void WriteLedger();
    void CompleteInitialization();
    void AnswerPurchase(const std::string& productId);
    void Fail(const std::string& productId, const std::string& reason);
    void AnswerRestore();

    std::vector<StoreProduct> _products;
    StoreOutcome _outcome = StoreOutcome::Success;
    std::vector<StoreLedgerEntry> _ledger;
    int64_t _nextTransaction = 1;
    std::filesystem::path _ledgerPath;
    std::vector<StoreCall> _calls;
    bool _initialized = false;
    bool _inFlight = false;
    CancellationTokenSource _alive;
    StoreConnection* _previous = nullptr;
};

}  // namespace engine
