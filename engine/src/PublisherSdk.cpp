/*
 * Stands in for a publisher's analytics and advert SDK inside the process, answering from its own
 * flags. Calls end in Record, which counts them, keeps them in _calls and, for analytics with a
 * log open, appends a JSON line; repeated polls and banner calls with an unchanged answer are only
 * counted. Initialize and the Show methods set their state first and then schedule an answer,
 * which comes back through CompleteInitialization or Deliver and raises the listener events.
 * Adverts fill only after initialization and while _adsFill is set.
 */
#include "engine/PublisherSdk.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Wait.h"

namespace engine {

namespace {

// The newest living instance; each one remembers its predecessor in _previous, and destroying the
// current one puts that back.
PublisherSdk* g_current = nullptr;

using Json = nlohmann::ordered_json;

// One argument both as the record's text and as a JSON value.
struct Arg {
    std::string name;
    Json value;
};

// A string is returned bare, since dump() would add quotes and escapes. Integers and arrays do go
// through dump(), so 7 becomes "7".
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

// The first match wins. A missing argument and one recorded as empty both give an empty string.
std::string PublisherSdkCall::Argument(std::string_view name) const {
    for (const auto& [key, value] : arguments)
        if (key == name) return value;
    return {};
}

PublisherSdk::PublisherSdk() : _previous(g_current) { g_current = this; }

PublisherSdk::~PublisherSdk() {
    _alive.Cancel();
    if (g_current == this) g_current = _previous;
}

PublisherSdk& PublisherSdk::Current() {
    if (!g_current) throw std::logic_error("No publisher SDK is running");
    return *g_current;
}

PublisherSdk* PublisherSdk::TryCurrent() { return g_current; }

// A miss is recorded too, with found as false, and returns null. The lookup stays out of the
// analytics log.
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

// Builds both forms from one list so they can't drift apart: levelId 7 gives the pair levelId and
// "7" as well as {"levelId":7}. The ordered JSON type keeps the fields in the order listed here,
// not sorted by name.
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
    // The widened amounts keep the float's exact value, so 0.1f appears in the JSON as
    // 0.10000000149011612, while the record's text is whatever FormatValue makes of it.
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

// Passes an empty object rather than an empty string, because Record splices this text into the
// log line as the value of args.
void PublisherSdk::LevelCompleted() { Record("LevelCompleted", {}, "{}", true); }

void PublisherSdk::GameEnded() { Record("GameEnded", {}, "{}", true); }

void PublisherSdk::RewardedAdSuggested(std::string_view placementName, AdPlacementType) {
    auto call = Build({{"placementName", std::string(placementName)}, {"placementType", "Default"}});
    Record("RewardedAdSuggested", std::move(call.arguments), std::move(call.json), true);
}

// Starts a new log, emptying an existing file; an empty path turns logging off. The old log is
// closed first, so after a throw no log is open. Calls recorded earlier stay in _calls and aren't
// written to the new file.
void PublisherSdk::SetAnalyticsLogPath(const std::string& path) {
    if (_log.is_open()) _log.close();
    _logPath.clear();
    // A write failure of the previous log must not silence the new one.
    _logFailed = false;
    if (path.empty()) return;
    _log.open(path, std::ios::out | std::ios::trunc);
    if (!_log) {
        _log = std::ofstream();
        throw std::runtime_error("Cannot open the analytics log " + path);
    }
    _logPath = path;
}

// ---- adverts -------------------------------------------------------------------------------

// Answers at the next frame's update point; the SDK's token ends a wait that outlives it.
struct PublisherSdkAnswers {
    static Task<> NextFrame(PublisherSdk* sdk, int what) {
        // Qualified because the plain name would find this struct's own NextFrame.
        co_await engine::NextFrame();
        Answer(*sdk, what);
    }
    // One int carries both kinds of answer: negative means initialization, anything else is a
    // Format value.
    static void Answer(PublisherSdk& sdk, int what) {
        if (what < 0) sdk.CompleteInitialization();
        else sdk.Deliver(static_cast<PublisherSdk::Format>(what));
    }
    static void Schedule(PublisherSdk& sdk, int what) {
        // Without an engine there is no frame to wait for, so the answer is given before Schedule
        // returns. Callers must therefore have their state complete before they call it.
        if (!Engine::TryCurrent()) {
            Answer(sdk, what);
            return;
        }
        NextFrame(&sdk, what).Forget(sdk._alive.Token());
    }
};

namespace {
constexpr int kInitialization = -1;

const char* FormatName(bool rewarded) { return rewarded ? "rewarded" : "interstitial"; }
}  // namespace

// The listener's parameter types and the passed arguments are deduced as separate packs, so they
// needn't match exactly. Guarded wraps each handler on its own, not the loop as a whole.
template <class... A, class... B>
void PublisherSdk::Raise(ListenerList<void(A...)>& list, const B&... args) {
    list.ForEach([&](const auto& handler) { Guarded(nullptr, [&] { handler(args...); }); });
}

// Looks up by view, so a std::string key is built only at a method's first call.
void PublisherSdk::Count(std::string_view method) {
    if (auto it = _counts.find(method); it != _counts.end()) ++it->second;
    else _counts.emplace(std::string(method), 1);
}

// Includes calls that were counted without a record, so it can be larger than the number of
// entries CallsOf returns.
int64_t PublisherSdk::CallCount(std::string_view method) const {
    auto it = _counts.find(method);
    return it == _counts.end() ? 0 : it->second;
}

// Keeps queries made every frame from flooding _calls: a record is made only for the first answer
// and for each change. Sixty polls answering false and then forty answering true leave two records
// and a count of 100.
bool PublisherSdk::Poll(const char* method, bool answer, LastAnswer& last) {
    if (last.known && last.value == answer) {
        Count(method);
        return answer;
    }
    last = {true, answer};
    auto call = Build({{"answer", answer}});
    Record(method, std::move(call.arguments), std::move(call.json), false);
    return answer;
}

void PublisherSdk::RecordPlacement(const char* method, std::string_view placementName, std::string_view placementId) {
    auto call = Build({{"placementName", std::string(placementName)}, {"placementId", std::string(placementId)}});
    Record(method, std::move(call.arguments), std::move(call.json), false);
}

void PublisherSdk::Initialize() {
    Record("Initialize", {}, "{}", false);
    // A repeated call is still recorded, but it neither schedules a second answer nor raises the
    // events again.
    if (_initialized || _initializing) return;
    _initializing = true;
    PublisherSdkAnswers::Schedule(*this, kInitialization);
}

// Listeners of onInitialized run before those of the remote config. Either step does nothing if
// its flag was set earlier.
void PublisherSdk::CompleteInitialization() {
    _initializing = false;
    MarkInitialized();
    MarkRemoteConfigReady();
}

bool PublisherSdk::IsInitialized() { return Poll("IsInitialized", _initialized, _initializedAnswer); }

void PublisherSdk::MarkInitialized() {
    if (_initialized) return;
    // Set before raising, so a handler that asks IsInitialized gets true and a nested call returns
    // at once.
    _initialized = true;
    Raise(onInitialized);
}

void PublisherSdk::MarkRemoteConfigReady() {
    if (_remoteConfigReady) return;
    _remoteConfigReady = true;
    Raise(OnRemoteConfigInitialized);
}

// The placement plays no part in the answer, so all placements share one remembered answer.
bool PublisherSdk::IsRewardedVideoAdAvailable(std::string_view) {
    return Poll("IsRewardedVideoAdAvailable", _initialized && _adsFill, _rewardedAvailable);
}

bool PublisherSdk::IsHighValueRewardedVideoAdAvailable() {
    return Poll("IsHighValueRewardedVideoAdAvailable", _highValueRewardedLoaded && _adsFill,
                _highValueRewardedAvailable);
}

void PublisherSdk::ShowRewardedVideoAd(std::string_view placementName, std::string_view placementId) {
    RecordPlacement("ShowRewardedVideoAd", placementName, placementId);
    Show(Format::Rewarded, placementName, false);
}

void PublisherSdk::ShowHighValueRewardedVideoAd(std::string_view placementName) {
    auto call = Build({{"placementName", std::string(placementName)}});
    Record("ShowHighValueRewardedVideoAd", std::move(call.arguments), std::move(call.json), false);
    // Taken before the flag is cleared, because Show still needs it. One load serves one high
    // value show; without a loaded advert the call goes on as an ordinary rewarded show with
    // highValue false.
    const bool highValue = _highValueRewardedLoaded && _adsFill;
    if (highValue) _highValueRewardedLoaded = false;
    Show(Format::Rewarded, placementName, highValue);
}

void PublisherSdk::LoadHighValueRewardedVideoAd() {
    Record("LoadHighValueRewardedVideoAd", {}, "{}", false);
    // A load takes effect at once, but one made before initialization is only recorded and has to
    // be repeated later.
    if (_initialized) _highValueRewardedLoaded = true;
}

bool PublisherSdk::IsHighValueInterstitialAvailable() {
    return Poll("IsHighValueInterstitialAvailable", _highValueInterstitialLoaded && _adsFill,
                _highValueInterstitialAvailable);
}

void PublisherSdk::ShowInterstitial(std::string_view placementName, std::string_view placementId) {
    RecordPlacement("ShowInterstitial", placementName, placementId);
    Show(Format::Interstitial, placementName, false);
}

void PublisherSdk::ShowHighValueInterstitial(std::string_view placementName) {
    auto call = Build({{"placementName", std::string(placementName)}});
    Record("ShowHighValueInterstitial", std::move(call.arguments), std::move(call.json), false);
    // Same rule as for rewarded adverts: the loaded one is used up here, and while _adsFill is off
    // it stays loaded.
    const bool highValue = _highValueInterstitialLoaded && _adsFill;
    if (highValue) _highValueInterstitialLoaded = false;
    Show(Format::Interstitial, placementName, highValue);
}

void PublisherSdk::LoadHighValueInterstitial() {
    Record("LoadHighValueInterstitial", {}, "{}", false);
    if (_initialized) _highValueInterstitialLoaded = true;
}

void PublisherSdk::LoadBanner(BannerSize, BannerPosition position, std::string_view placementId, AdColor background) {
    // Kept as an array of r, g, b, a; in the record's text it appears as that array's JSON.
    Json color = Json::array({background.r, background.g, background.b, background.a});
    auto call = Build({{"size", "Standard"},
                       {"position", position == BannerPosition::Bottom ? "Bottom" : "Top"},
                       {"placementId", std::string(placementId)},
                       {"background", color}});
    Record("LoadBanner", std::move(call.arguments), std::move(call.json), false);
    _bannerLoaded = true;
}

void PublisherSdk::ShowBanner(std::string_view placementId) { BannerCall(true, placementId); }

void PublisherSdk::HideBanner(std::string_view placementId) { BannerCall(false, placementId); }

void PublisherSdk::BannerCall(bool show, std::string_view placementId) {
    const char* method = show ? "ShowBanner" : "HideBanner";
    // Worked out before the repeat check, so a second ShowBanner after a late LoadBanner still
    // makes the banner visible although it is only counted. LoadBanner alone doesn't change
    // visibility.
    _bannerVisible = show && _bannerLoaded && _adsFill;
    if (_bannerShown.known && _bannerShown.value == show) {
        Count(method);
        return;
    }
    _bannerShown = {true, show};
    auto call = Build({{"placementId", std::string(placementId)}});
    Record(method, std::move(call.arguments), std::move(call.json), false);
}

// Each format has one pending slot. Two shows of a format before its answer use up imp-1 and
// imp-2, but a single answer is scheduled and it carries imp-2. Whether the advert fills is
// settled here, not at delivery.
void PublisherSdk::Show(Format format, std::string_view placementName, bool highValue) {
    PendingShow& pending = _pending[static_cast<int>(format)];
    const bool scheduled = pending.waiting;
    pending.waiting = true;
    pending.filled = _initialized && _adsFill;
    pending.info = {"imp-" + std::to_string(++_impressions), FormatName(format == Format::Rewarded),
                    std::string(placementName), highValue};
    // Must stay last: without an engine this runs Deliver at once, which reads the slot filled
    // above.
    if (!scheduled) PublisherSdkAnswers::Schedule(*this, static_cast<int>(format));
}

void PublisherSdk::Deliver(Format format) {
    PendingShow& slot = _pending[static_cast<int>(format)];
    if (!slot.waiting) return;
    PendingShow pending = std::move(slot);
    // Emptied before any event is raised, so a handler that shows another advert gets a free slot
    // and an answer of its own.
    slot = {};
    if (format == Format::Interstitial) {
        // An interstitial without fill ends silently; only the rewarded format reports a failure.
        if (pending.filled) RaiseInterstitialAdClosed(pending.info);
        return;
    }
    if (!pending.filled) {
        RaiseRewardedVideoAdShowFailed(pending.info, {1, "No fill"});
        return;
    }
    // The reward comes before the close, so a close handler can already see what the reward
    // handler did.
    RaiseRewardedVideoAdRewarded(pending.info);
    RaiseRewardedVideoAdClosed(pending.info);
}

void PublisherSdk::RaiseRewardedVideoAdRewarded(const AdInfo& info, const AdReward& reward) {
    Raise(onRewardedVideoAdRewardedEvent, reward, info);
}
void PublisherSdk::RaiseRewardedVideoAdClosed(const AdInfo& info) { Raise(onRewardedVideoAdClosedEvent, info); }
void PublisherSdk::RaiseRewardedVideoAdShowFailed(const AdInfo& info, const AdError& error) {
    Raise(onRewardedVideoAdShowFailedEvent, error, info);
}
void PublisherSdk::RaiseInterstitialAdClosed(const AdInfo& info) { Raise(onInterstitialAdClosedEvent, info); }

// Returns pointers into _calls, oldest first, not copies; they are good only while those elements
// stay in place.
std::vector<const PublisherSdkCall*> PublisherSdk::CallsOf(std::string_view method) const {
    std::vector<const PublisherSdkCall*> out;
    for (const auto& call : _calls)
        if (call.method == method) out.push_back(&call);
    return out;
}

void PublisherSdk::Record(std::string method, Arguments arguments, std::string json, bool analytics) {
    if (analytics && _log.is_open() && !_logFailed) {
        Json line = Json::object();
        // Lines written without a running engine simply lack frame and realtime.
        if (Engine* engine = Engine::TryCurrent()) {
            line["frame"] = engine->time().frameCount;
            line["realtime"] = engine->time().realtimeSinceStartup;
        }
        line["call"] = method;
        std::string text = line.dump();
        // Saves parsing the finished argument text again: {"call":"LevelStarted"} loses its brace
        // and becomes {"call":"LevelStarted","args":{"levelId":7}}. The json passed in must
        // therefore be a complete JSON value.
        text.pop_back();  // the closing brace: the arguments follow as one member
        text += ",\"args\":";
        text += json;
        text += "}\n";
        _log << text;
        // Flushed per line, so a write error shows up at the call that caused it.
        _log.flush();
        if (!_log) {
            // Stops further writes, so the warning appears once per log and not at each later
            // call.
            _logFailed = true;
            Log::Warning("Writing the analytics log " + _logPath + " failed; analytics calls are kept in memory only");
        }
    }
    // Has to come before the next line, which moves method away.
    Count(method);
    _calls.push_back({std::move(method), std::move(arguments), std::move(json)});
}

}  // namespace engine
