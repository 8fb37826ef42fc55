#pragma once
// The publisher SDK, simulated: its dynamic variables, its analytics facade and its adverts.
// Nothing leaves the process; every request is kept in an ordered call record that tests and tools
// read, and the analytics calls are also written, one JSON object per line, to a file when a path
// is set, so a run can be inspected afterwards.
//
// One SDK is current at a time, as with the engine: constructing one makes it current, and its
// destruction restores the one that was current before. The SDK declares no dynamic variables of
// its own; DefineVariable stands for the back end delivering one (tools and tests use it).
//
// Reading a variable's value is not recorded (the game reads values every frame); looking a
// variable up, subscribing and unsubscribing are.
//
// Adverts. The SDK starts uninitialised; Initialize() completes at the next frame's update point
// (at once with no engine running), making the SDK initialised (onInitialized) and then its remote
// configuration ready (OnRemoteConfigInitialized). MarkInitialized and MarkRemoteConfigReady stand
// for the back end getting there on its own. Once initialised, and while adverts fill (SetAdsFill,
// on by default), rewarded and interstitial adverts are available; a high-value variant is
// available once loaded and is used up by its show. A show is answered at the next frame's update
// point: a rewarded advert raises its reward event and then its close event, an interstitial its
// close event, both with one advert info whose impression identifier is new for each show; a
// rewarded show without fill (or before initialisation) raises the rewarded show-failed event
// instead, an interstitial one nothing. One advert of a format is answered per frame: a show asked
// while another of its format waits replaces it. A handler that throws is logged and the other
// handlers still hear the event. The banner is shown by ShowBanner once loaded and while adverts
// fill, and hidden by HideBanner.
//
// Every call is counted (CallCount). The game asks some things every frame (availability, the
// banner's show or hide): those enter the ordered record only when their answer or effect differs
// from the previous call of the same method, so a long run keeps a short record and a steady frame
// allocates nothing.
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

#include "engine/CancellationToken.h"
#include "engine/DynamicVariable.h"
#include "engine/Listener.h"

namespace engine {

enum class ResourceFlowType { Source, Sink };
enum class ResourceFlowReason { RewardedVideoAd, InAppPurchase, Progression, Other };
enum class AdPlacementType { Default };
enum class BannerSize { Standard };
enum class BannerPosition { Bottom, Top };

// What the SDK tells about the advert an event is about.
struct AdInfo {
    std::string impressionId;  // new for every show ("imp-1", "imp-2", ...)
    std::string adFormat;      // "rewarded" or "interstitial"
    std::string placementName;
    bool highValue = false;
};
struct AdReward {
    std::string label = "reward";
    int32_t amount = 1;
};
struct AdError {
    int32_t code = 0;
    std::string message;
};
// Straight alpha, 0..1 per channel; the default is all zero.
struct AdColor {
    float r = 0, g = 0, b = 0, a = 0;
};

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

    // ---- initialisation and remote configuration -----------------------------------------
    void Initialize();
    bool IsInitialized();  // recorded like the availability polls
    void MarkInitialized();
    // The remote configuration's readiness flag, read without a call (a static flag of the SDK).
    bool RemoteConfigInitialized() const { return _remoteConfigReady; }
    void MarkRemoteConfigReady();

    // ---- adverts ---------------------------------------------------------------------------
    // Off: nothing is available and shows fail (a player sees the game without adverts).
    void SetAdsFill(bool fill) { _adsFill = fill; }
    bool adsFill() const { return _adsFill; }

    bool IsRewardedVideoAdAvailable(std::string_view placementId);
    bool IsHighValueRewardedVideoAdAvailable();
    void ShowRewardedVideoAd(std::string_view placementName, std::string_view placementId);
    void ShowHighValueRewardedVideoAd(std::string_view placementName);
    void LoadHighValueRewardedVideoAd();

    bool IsHighValueInterstitialAvailable();
    void ShowInterstitial(std::string_view placementName, std::string_view placementId);
    void ShowHighValueInterstitial(std::string_view placementName);
    void LoadHighValueInterstitial();

    void LoadBanner(BannerSize size, BannerPosition position, std::string_view placementId, AdColor background);
    void ShowBanner(std::string_view placementId);
    void HideBanner(std::string_view placementId);
    bool bannerVisible() const { return _bannerVisible; }

    // The event hub. Handlers of engine objects are dropped once their object is destroyed.
    ListenerList<void(const AdReward&, const AdInfo&)> onRewardedVideoAdRewardedEvent;
    ListenerList<void(const AdInfo&)> onRewardedVideoAdClosedEvent;
    ListenerList<void(const AdError&, const AdInfo&)> onRewardedVideoAdShowFailedEvent;
    ListenerList<void(const AdInfo&)> onInterstitialAdClosedEvent;
    ListenerList<void()> onInitialized;
    ListenerList<void()> OnRemoteConfigInitialized;

    // The back end raising an event now (tests use them to play an advert's life by hand).
    void RaiseRewardedVideoAdRewarded(const AdInfo& info, const AdReward& reward = {});
    void RaiseRewardedVideoAdClosed(const AdInfo& info);
    void RaiseRewardedVideoAdShowFailed(const AdInfo& info, const AdError& error);
    void RaiseInterstitialAdClosed(const AdInfo& info);

    // ---- the record -----------------------------------------------------------------------
    const std::vector<PublisherSdkCall>& calls() const { return _calls; }
    // Calls of one method, in order.
    std::vector<const PublisherSdkCall*> CallsOf(std::string_view method) const;
    // How many times the method was called, recorded or not.
    int64_t CallCount(std::string_view method) const;
    void ClearCalls() {
        _calls.clear();
        _counts.clear();
    }

private:
    friend class DynamicVariableBase;
    friend struct PublisherSdkAnswers;
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    enum class Format { Rewarded, Interstitial };
    // A show waiting for the next frame's answer.
    struct PendingShow {
        bool waiting = false;
        bool filled = false;
        AdInfo info;
    };
    // The last answer of a method asked every frame.
    struct LastAnswer {
        bool known = false;
        bool value = false;
    };

    // `json` holds the call's arguments as a JSON object text; analytics calls also go to the file.
    void Record(std::string method, Arguments arguments, std::string json, bool analytics);
    void Count(std::string_view method);
    // Counts the call; records it only when `answer` differs from the last one.
    bool Poll(const char* method, bool answer, LastAnswer& last);
    void BannerCall(bool show, std::string_view placementId);
    void RecordPlacement(const char* method, std::string_view placementName, std::string_view placementId);
    void Show(Format format, std::string_view placementName, bool highValue);
    void Deliver(Format format);
    void CompleteInitialization();
    template <class... A, class... B>
    void Raise(ListenerList<void(A...)>& list, const B&... args);

    std::map<std::string, std::shared_ptr<DynamicVariableBase>, std::less<>> _variables;
    std::vector<PublisherSdkCall> _calls;
    std::map<std::string, int64_t, std::less<>> _counts;

    bool _initialized = false;
    bool _remoteConfigReady = false;
    bool _initializing = false;
    bool _adsFill = true;
    bool _highValueRewardedLoaded = false;
    bool _highValueInterstitialLoaded = false;
    bool _bannerLoaded = false;
    bool _bannerVisible = false;
    LastAnswer _rewardedAvailable, _highValueRewardedAvailable, _highValueInterstitialAvailable, _initializedAnswer;
    LastAnswer _bannerShown;  // the last ShowBanner (true) or HideBanner (false)
    PendingShow _pending[2];
    int64_t _impressions = 0;
    // Fired when the SDK goes: answers still waiting for a frame never run.
    CancellationTokenSource _alive;
    std::string _logPath;
    std::ofstream _log;
    bool _logFailed = false;
    PublisherSdk* _previous = nullptr;
};

}  // namespace engine
