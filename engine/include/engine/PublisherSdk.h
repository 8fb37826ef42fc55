#pragma once
// The publisher SDK, simulated: its dynamic variables and its analytics facade. Nothing leaves the
// process; every request is kept in an ordered call record that tests and tools read, and the
// analytics calls are also written, one JSON object per line, to a file when a path is set, so a
// run can be inspected afterwards.
//
// One SDK is current at a time, as with the engine: constructing one makes it current, and its
// destruction restores the one that was current before. The SDK declares no dynamic variables of
// its own; DefineVariable stands for the back end delivering one (tools and tests use it).
//
// Reading a variable's value is not recorded (the game reads values every frame); looking a
// variable up, subscribing and unsubscribing are.
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/DynamicVariable.h"

namespace engine {

enum class ResourceFlowType { Source, Sink };
enum class ResourceFlowReason { RewardedVideoAd, InAppPurchase, Progression, Other };
enum class AdPlacementType { Default };

// One request made of the SDK, in the order made. Arguments are named and kept as text (numbers in
// plain decimal, flags as "true"/"false"); `json` is the same request as one JSON object.
struct PublisherSdkCall {
    std::string method;
    std::vector<std::pair<std::string, std::string>> arguments;
    std::string json;

    // The text of a named argument; empty when the call has none of that name.
    std::string Argument(std::string_view name) const;
};

class PublisherSdk {
public:
    PublisherSdk();
    ~PublisherSdk();
    PublisherSdk(const PublisherSdk&) = delete;
    PublisherSdk& operator=(const PublisherSdk&) = delete;

    // The current SDK; Current throws std::logic_error when there is none.
    static PublisherSdk& Current();
    static PublisherSdk* TryCurrent();

    // ---- dynamic variables ---------------------------------------------------------------
    // The back end delivers a variable. Throws std::logic_error when the name is taken.
    template <class T>
    DynamicVariable<T>& DefineVariable(std::string name, T initial) {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, double> ||
                          std::is_same_v<T, std::string>,
                      "dynamic variables hold a bool, an int32_t, a double or a string");
        if (_variables.contains(name)) throw std::logic_error("Dynamic variable " + name + " is already defined");
        auto variable = std::make_shared<DynamicVariable<T>>(*this, name, std::move(initial));
        _variables.emplace(std::move(name), variable);
        return *variable;
    }
    // The variable of that name (recorded as asked); null when there is none. Holders keep it
    // weakly: a variable lives as long as its SDK.
    std::shared_ptr<DynamicVariableBase> FindVariable(std::string_view name);
    // The same, of one value type; null when the variable holds another type.
    template <class T>
    std::shared_ptr<DynamicVariable<T>> GetVariable(std::string_view name) {
        return std::dynamic_pointer_cast<DynamicVariable<T>>(FindVariable(name));
    }

    // ---- analytics facade ----------------------------------------------------------------
    void DesignEvent(std::string_view eventName);
    void Checkpoint(std::string_view checkpointId);
    void ResourceFlowEvent(ResourceFlowType flowType, std::string_view currency, float flowAmount, float finalAmount,
                           std::string_view itemType, std::string_view itemId, ResourceFlowReason reason);
    void LevelStarted(int32_t levelId);
    void LevelCompleted();
    void GameEnded();
    void RewardedAdSuggested(std::string_view placementName, AdPlacementType placementType = AdPlacementType::Default);

    // Analytics calls from now on are appended to this file (created or emptied here); an empty
    // path stops writing. Throws std::runtime_error naming the file when it cannot be opened. A
    // write that fails later is reported once as a warning and the run goes on.
    void SetAnalyticsLogPath(const std::string& path);
    const std::string& analyticsLogPath() const { return _logPath; }

    // ---- the record -----------------------------------------------------------------------
    const std::vector<PublisherSdkCall>& calls() const { return _calls; }
    // Calls of one method, in order.
    std::vector<const PublisherSdkCall*> CallsOf(std::string_view method) const;
    void ClearCalls() { _calls.clear(); }

private:
    friend class DynamicVariableBase;
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    // `json` holds the call's arguments as a JSON object text; analytics calls also go to the file.
    void Record(std::string method, Arguments arguments, std::string json, bool analytics);

    std::map<std::string, std::shared_ptr<DynamicVariableBase>, std::less<>> _variables;
    std::vector<PublisherSdkCall> _calls;
    std::string _logPath;
    std::ofstream _log;
    bool _logFailed = false;
    PublisherSdk* _previous = nullptr;
};

}  // namespace engine
