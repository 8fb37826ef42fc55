/*
 * Simulates a store: products come from a JSON file or SetProducts, and a configured outcome
 * decides how purchases end. Requests are recorded and then answered through
 * StoreConnectionAnswers::Schedule, and the answers reach the game through the on... events. The
 * ledger links the steps: a purchase adds a "pending" or "unfinished" entry, initialization
 * settles the pending ones, and FinishTransaction closes the unfinished ones. Set the ledger path
 * before calling Initialize, since loading a ledger discards the entries in memory.
 */
#include "engine/StoreConnection.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Wait.h"

namespace engine {

namespace {

// The newest connection; each one remembers its predecessor in _previous, and destroying the
// current one brings that back.
StoreConnection* g_current = nullptr;

using Json = nlohmann::ordered_json;

StoreProductType ParseType(const std::string& text, const std::string& where) {
    if (text == "Consumable") return StoreProductType::Consumable;
    if (text == "NonConsumable") return StoreProductType::NonConsumable;
    if (text == "Subscription") return StoreProductType::Subscription;
    throw std::runtime_error(where + ": unknown product type \"" + text + "\"");
}

// "$0.99" -> 0.99: the first run of digits and one decimal point.
double ParsePrice(const std::string& text) {
    size_t start = text.find_first_of("0123456789");
    // A text without digits, such as "Free", costs 0.
    if (start == std::string::npos) return 0;
    return std::strtod(text.c_str() + start, nullptr);
}

}  // namespace

// Answers at an update point; the connection's token ends a wait that outlives it.
struct StoreConnectionAnswers {
    static Task<> After(StoreConnection* store, double seconds, std::function<void()> answer) {
        // Unscaled time lets the answer arrive even while the game's time scale is 0. A delay of 0
        // still waits for the next frame, so the caller's code finishes first.
        if (seconds > 0) co_await Delay(seconds, TimeKind::Unscaled);
        else co_await NextFrame();
        (void)store;
        answer();
    }
    // Without an engine there are no frames to wait for, so the answer runs inside the call, and
    // handlers fire before Purchase or Restore returns.
    static void Schedule(StoreConnection& store, double seconds, std::function<void()> answer) {
        if (!Engine::TryCurrent()) {
            answer();
            return;
        }
        // The answers capture the connection as a raw pointer, so they must not run after its
        // destructor has cancelled this token.
        After(&store, seconds, std::move(answer)).Forget(store._alive.Token());
    }
};

StoreConnection::StoreConnection() : _previous(g_current) { g_current = this; }

StoreConnection::~StoreConnection() {
    _alive.Cancel();
    if (g_current == this) g_current = _previous;
}

StoreConnection& StoreConnection::Current() {
    if (!g_current) throw std::logic_error("No store connection is running");
    return *g_current;
}

StoreConnection* StoreConnection::TryCurrent() { return g_current; }

StoreOutcome StoreConnection::ParseOutcome(std::string_view text) {
    if (text == "success") return StoreOutcome::Success;
    if (text == "fail") return StoreOutcome::Fail;
    if (text == "pending") return StoreOutcome::Pending;
    throw std::invalid_argument("unknown store outcome \"" + std::string(text) + "\" (success, fail or pending)");
}

void StoreConnection::LoadSettings(const std::filesystem::path& file) {
    const std::string where = file.string();
    std::ifstream in(file);
    if (!in) throw std::runtime_error(where + ": cannot be read");
    Json root;
    try {
        root = Json::parse(in);
        if (!root.is_object()) throw std::runtime_error("not an object");
        std::vector<StoreProduct> products;
        // "products", and "id" and "price" in each item, are required: at() throws when one is
        // missing. Currency and type fall back to USD and Consumable.
        for (const auto& item : root.at("products")) {
            StoreProduct product;
            product.id = item.at("id").get<std::string>();
            product.priceText = item.at("price").get<std::string>();
            product.price = ParsePrice(product.priceText);
            product.currencyCode = item.value("currencyCode", std::string("USD"));
            product.type = ParseType(item.value("type", std::string("Consumable")), where);
            if (Find(product.id) || [&] {
                    for (const auto& p : products)
                        if (p.id == product.id) return true;
                    return false;
                }())
                throw std::runtime_error("product \"" + product.id + "\" is listed twice");
            products.push_back(std::move(product));
        }
        // Reached only after the whole array was read, so a bad item leaves the earlier list in
        // place.
        _products = std::move(products);
        // A file without "outcome" keeps the outcome already set.
        if (root.contains("outcome")) _outcome = ParseOutcome(root.at("outcome").get<std::string>());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(where + ": " + e.what());
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
}

void StoreConnection::SetProducts(std::vector<StoreProduct> products) { _products = std::move(products); }

// Starts from an empty ledger numbered from 1, which is also the result when the file does not
// exist yet. Content that cannot be read or parsed throws.
void StoreConnection::SetLedgerPath(const std::filesystem::path& file) {
    _ledgerPath = file;
    _ledger.clear();
    _nextTransaction = 1;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file);
    try {
        if (!in) throw std::runtime_error("cannot be read");
        Json root = Json::parse(in);
        // Continues the saved numbering so that transaction ids are not reused after a restart: a
        // stored 8 makes the next one "txn-8".
        _nextTransaction = root.at("nextTransaction").get<int64_t>();
        for (const auto& item : root.at("receipts"))
            _ledger.push_back({item.at("transactionId").get<std::string>(), item.at("productId").get<std::string>(),
                               item.at("state").get<std::string>()});
    } catch (const std::exception& e) {
        throw std::runtime_error("The store ledger " + file.string() + " is damaged: " + e.what());
    }
}

// Writes a temporary file and renames it over the ledger, so a failed write leaves the previous
// ledger intact. Failures are only logged; the entries in memory stay as they are.
void StoreConnection::WriteLedger() {
    // Without a path the ledger lives in memory only.
    if (_ledgerPath.empty()) return;
    Json root = Json::object();
    root["nextTransaction"] = _nextTransaction;
    Json receipts = Json::array();
    for (const auto& entry : _ledger)
        receipts.push_back({{"transactionId", entry.transactionId}, {"productId", entry.productId}, {"state", entry.state}});
    root["receipts"] = std::move(receipts);
    std::filesystem::path temporary = _ledgerPath;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename, which some platforms refuse for
        // an open file.
        std::ofstream out(temporary, std::ios::trunc);
        out << root.dump(2) << '\n';
        // Pushes buffered data out now, so that a write error shows in the check below.
        out.flush();
        if (!out) {
            Log::Warning("Writing the store ledger " + _ledgerPath.string() + " failed");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, _ledgerPath, ec);
    if (ec) Log::Warning("Writing the store ledger " + _ledgerPath.string() + " failed: " + ec.message());
}

// The pointer refers into _products and is invalid once the list is replaced.
const StoreProduct* StoreConnection::Find(std::string_view productId) const {
    for (const auto& product : _products)
        if (product.id == productId) return &product;
    return nullptr;
}

// Ownership is derived from the ledger: "unfinished" and "finished" entries count, "pending" ones
// do not. Consumables and products missing from the list are not owned, whatever the ledger holds.
bool StoreConnection::Owns(std::string_view productId) const {
    const StoreProduct* product = Find(productId);
    if (!product || product->type == StoreProductType::Consumable) return false;
    for (const auto& entry : _ledger)
        if (entry.productId == productId && entry.state != "pending") return true;
    return false;
}

void StoreConnection::Record(std::string method, std::string argument) {
    _calls.push_back({std::move(method), std::move(argument)});
}

// Counts requests, not successes: a refused Purchase is recorded too.
int StoreConnection::CallCount(std::string_view method) const {
    int count = 0;
    for (const auto& call : _calls)
        if (call.method == method) ++count;
    return count;
}

void StoreConnection::Initialize() {
    Record("Initialize", "");
    StoreConnectionAnswers::Schedule(*this, 0, [this] { CompleteInitialization(); });
}

// Settles the purchases left pending, saves the ledger, and only then tells the handlers: first
// the declined purchases, then the product list, then the unfinished receipts.
void StoreConnection::CompleteInitialization() {
    std::vector<std::string> declined;
    bool changed = false;
    for (auto& entry : _ledger) {
        if (entry.state != "pending") continue;
        changed = true;
        // Success grants the purchase; either other outcome declines it.
        if (_outcome == StoreOutcome::Success) entry.state = "unfinished";
        else {
            entry.state = "declined";
            declined.push_back(entry.productId);
        }
    }
    // Must happen before Owns is asked below, which would take a "declined" entry as owned because
    // it only excludes "pending".
    std::erase_if(_ledger, [](const StoreLedgerEntry& e) { return e.state == "declined"; });
    if (changed) WriteLedger();
    _initialized = true;
    for (const auto& productId : declined)
        onPurchaseFailed.ForEach([&](const auto& h) { Guarded(nullptr, [&] { h(productId, std::string("declined")); }); });
    // The owned flags are set on a copy; _products itself is left unchanged.
    std::vector<StoreProduct> products = _products;
    for (auto& product : products) product.owned = Owns(product.id);
    onProductsFetched.ForEach([&](const auto& h) { Guarded(nullptr, [&] { h(products); }); });
    // Copied: a handler may finish a transaction while the walk runs.
    std::vector<StoreLedgerEntry> unfinished;
    // Includes receipts from earlier runs, so a purchase is delivered again at each initialization
    // until FinishTransaction is called for it.
    for (const auto& entry : _ledger)
        if (entry.state == "unfinished") unfinished.push_back(entry);
    for (const auto& entry : unfinished) {
        StoreReceipt receipt{entry.transactionId, entry.productId};
        onPurchaseSucceeded.ForEach([&](const auto& h) { Guarded(nullptr, [&] { h(receipt); }); });
    }
}

void StoreConnection::Fail(const std::string& productId, const std::string& reason) {
    onPurchaseFailed.ForEach([&](const auto& h) { Guarded(nullptr, [&] { h(productId, reason); }); });
}

void StoreConnection::Purchase(std::string_view id) {
    // Copied because the answer may run after the caller's string is gone.
    std::string productId(id);
    Record("Purchase", productId);
    std::string refusal;
    // The first matching reason wins, and a refusal is also answered through Schedule, as an
    // ordinary failure would be.
    if (!Find(productId)) refusal = "unknown product";
    else if (_inFlight) refusal = "purchase in progress";
    else if (Owns(productId)) refusal = "already owned";
    if (!refusal.empty()) {
        StoreConnectionAnswers::Schedule(*this, 0, [this, productId, refusal] { Fail(productId, refusal); });
        return;
    }
    // Set before scheduling: without an engine AnswerPurchase runs inside Schedule and clears the
    // flag, and setting it afterwards would block later purchases.
    _inFlight = true;
    StoreConnectionAnswers::Schedule(*this, kAnswerDelay, [this, productId] { AnswerPurchase(productId); });
}

void StoreConnection::AnswerPurchase(const std::string& productId) {
    // Cleared before the handlers run, so one of them can start the next purchase.
    _inFlight = false;
    // A failed purchase uses up no transaction number and leaves no ledger entry.
    if (_outcome == StoreOutcome::Fail) {
        Fail(productId, "cancelled");
        return;
    }
    std::string transactionId = "txn-" + std::to_string(_nextTransaction++);
    // No handler is called for a pending purchase; its entry waits for CompleteInitialization to
    // settle it.
    if (_outcome == StoreOutcome::Pending) {
        _ledger.push_back({transactionId, productId, "pending"});
        WriteLedger();
        return;
    }
    // Stored before the handlers run, so a handler can finish the transaction at once, and the
    // saved receipt outlasts an exit before that.
    _ledger.push_back({transactionId, productId, "unfinished"});
    WriteLedger();
    StoreReceipt receipt{transactionId, productId};
    onPurchaseSucceeded.ForEach([&](const auto& h) { Guarded(nullptr, [&] { h(receipt); }); });
}

void StoreConnection::FinishTransaction(std::string_view transactionId) {
    Record("FinishTransaction", std::string(transactionId));
    for (auto& entry : _ledger) {
        // Ids that are unknown, still pending or already finished change nothing, so a repeated
        // call is harmless.
        if (entry.transactionId != transactionId || entry.state != "unfinished") continue;
        entry.state = "finished";
        WriteLedger();
        return;
    }
}

void StoreConnection::Restore() {
    Record("Restore", "");
    StoreConnectionAnswers::Schedule(*this, 0, [this] { AnswerRestore(); });
}

// Reports each owned product by id, which leaves out consumables; onRestoreFinished follows even
// when nothing is owned.
void StoreConnection::AnswerRestore() {
    for (const auto& product : _products) {
        if (!Owns(product.id)) continue;
        const std::string& id = product.id;
        onRestored.ForEach([&](const auto& h) { Guarded(nullptr, [&] { h(id); }); });
    }
    onRestoreFinished.ForEach([&](const auto& h) { Guarded(nullptr, [&] { h(); }); });
}

}  // namespace engine
