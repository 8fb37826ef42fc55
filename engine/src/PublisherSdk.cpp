#include "engine/PublisherSdk.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace engine {

namespace {

PublisherSdk* g_current = nullptr;

using Json = nlohmann::ordered_json;

// One argument both as the record's text and as a JSON value.
struct Arg {
    std::string name;
    Json value;
};

std::string AsText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_float()) return FormatValue(value.get<double>());
    return value.dump();
}

const char* FlowTypeName(ResourceFlowType type) { return type == ResourceFlowType::Source ? "Source" : "Sink"; }

const char* FlowReasonName(ResourceFlowReason reason) {
    switch (reason) {
        case ResourceFlowReason::RewardedVideoAd: return "RewardedVideoAd";
        case ResourceFlowReason::InAppPurchase: return "InAppPurchase";
        case ResourceFlowReason::Progression: return "Progression";
        default: return "Other";
    }
}

}  // namespace

std::string PublisherSdkCall::Argument(std::string_view name) const {
    for (const auto& [key, value] : arguments)
        if (key == name) return value;
    return {};
}

PublisherSdk::PublisherSdk() : _previous(g_current) { g_current = this; }

PublisherSdk::~PublisherSdk() {
    if (g_current == this) g_current = _previous;
}

PublisherSdk& PublisherSdk::Current() {
    if (!g_current) throw std::logic_error("No publisher SDK is running");
    return *g_current;
}

PublisherSdk* PublisherSdk::TryCurrent() { return g_current; }

std::shared_ptr<DynamicVariableBase> PublisherSdk::FindVariable(std::string_view name) {
    auto it = _variables.find(name);
    std::shared_ptr<DynamicVariableBase> found = it == _variables.end() ? nullptr : it->second;
    Json args = Json::object();
    args["name"] = std::string(name);
    args["found"] = found != nullptr;
    Record("GetDynamicVariable", {{"name", std::string(name)}, {"found", found ? "true" : "false"}}, args.dump(),
           false);
    return found;
}

void DynamicVariableBase::RecordSubscription(bool subscribed) const {
    Json args = Json::object();
    args["name"] = _name;
    _sdk->Record(subscribed ? "SubscribeDynamicVariable" : "UnsubscribeDynamicVariable", {{"name", _name}},
                 args.dump(), false);
}

namespace {
// The record's arguments and the JSON object text of one analytics call.
struct BuiltCall {
    std::vector<std::pair<std::string, std::string>> arguments;
    std::string json;
};

BuiltCall Build(std::initializer_list<Arg> args) {
    BuiltCall call;
    Json json = Json::object();
    call.arguments.reserve(args.size());
    for (const Arg& a : args) {
        json[a.name] = a.value;
        call.arguments.emplace_back(a.name, AsText(a.value));
    }
    call.json = json.dump();
    return call;
}
}  // namespace

void PublisherSdk::DesignEvent(std::string_view eventName) {
    auto call = Build({{"eventName", std::string(eventName)}});
    Record("DesignEvent", std::move(call.arguments), std::move(call.json), true);
}

void PublisherSdk::Checkpoint(std::string_view checkpointId) {
    auto call = Build({{"checkpointId", std::string(checkpointId)}});
    Record("Checkpoint", std::move(call.arguments), std::move(call.json), true);
}

void PublisherSdk::ResourceFlowEvent(ResourceFlowType flowType, std::string_view currency, float flowAmount,
                                     float finalAmount, std::string_view itemType, std::string_view itemId,
                                     ResourceFlowReason reason) {
    auto call = Build({{"flowType", FlowTypeName(flowType)},
                       {"currency", std::string(currency)},
                       {"flowAmount", static_cast<double>(flowAmount)},
                       {"finalAmount", static_cast<double>(finalAmount)},
                       {"itemType", std::string(itemType)},
                       {"itemId", std::string(itemId)},
                       {"flowReason", FlowReasonName(reason)}});
    Record("ResourceFlowEvent", std::move(call.arguments), std::move(call.json), true);
}

void PublisherSdk::LevelStarted(int32_t levelId) {
    auto call = Build({{"levelId", levelId}});
    Record("LevelStarted", std::move(call.arguments), std::move(call.json), true);
}

void PublisherSdk::LevelCompleted() { Record("LevelCompleted", {}, "{}", true); }

void PublisherSdk::GameEnded() { Record("GameEnded", {}, "{}", true); }

void PublisherSdk::RewardedAdSuggested(std::string_view placementName, AdPlacementType) {
    auto call = Build({{"placementName", std::string(placementName)}, {"placementType", "Default"}});
    Record("RewardedAdSuggested", std::move(call.arguments), std::move(call.json), true);
}

void PublisherSdk::SetAnalyticsLogPath(const std::string& path) {
    if (_log.is_open()) _log.close();
    _logPath.clear();
    _logFailed = false;
    if (path.empty()) return;
    _log.open(path, std::ios::out | std::ios::trunc);
    if (!_log) {
        _log = std::ofstream();
        throw std::runtime_error("Cannot open the analytics log " + path);
    }
    _logPath = path;
}

std::vector<const PublisherSdkCall*> PublisherSdk::CallsOf(std::string_view method) const {
    std::vector<const PublisherSdkCall*> out;
    for (const auto& call : _calls)
        if (call.method == method) out.push_back(&call);
    return out;
}

void PublisherSdk::Record(std::string method, Arguments arguments, std::string json, bool analytics) {
    if (analytics && _log.is_open() && !_logFailed) {
        Json line = Json::object();
        if (Engine* engine = Engine::TryCurrent()) {
            line["frame"] = engine->time().frameCount;
            line["realtime"] = engine->time().realtimeSinceStartup;
        }
        line["call"] = method;
        std::string text = line.dump();
        text.pop_back();  // the closing brace: the arguments follow as one member
        text += ",\"args\":";
        text += json;
        text += "}\n";
        _log << text;
        _log.flush();
        if (!_log) {
            _logFailed = true;
            Log::Warning("Writing the analytics log " + _logPath + " failed; analytics calls are kept in memory only");
        }
    }
    _calls.push_back({std::move(method), std::move(arguments), std::move(json)});
}

}  // namespace engine
