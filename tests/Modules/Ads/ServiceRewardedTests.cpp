/*
 * Tests that a rewarded advert pays the feature that asked for it at most once. A Feature passes
 * its callback to the service's Show, the service holds it, and the SDK's reward, failure and
 * close events decide whether it is paid or dropped. Some tests let the simulated SDK answer on
 * the next frame, while the table of cases raises the events by hand within one frame. The last
 * tests cover development builds and the effect on the interstitial countdown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Modules/Ads/AdsFixture.h"
#include "engine/Listener.h"

using Modules::Ads::Rewarded::ServiceRewarded;

namespace {

// A feature that shows rewarded adverts and counts what it was paid.
class Feature : public engine::Behaviour {
public:
    std::vector<std::string> paid;
    // Also told "<object name>:<impression>" when set.
    std::vector<std::string>* journal = nullptr;
    // Records each payment in the feature itself and, if a journal is set, under the object's
    // name, so payments stay countable after the feature has been destroyed.
    void OnReward(const std::string& impression) {
        paid.push_back(impression);
        if (journal) journal->push_back(gameObject().name() + ":" + impression);
    }
    // The callback is bound to this component. Once the component is destroyed it must not be
    // called, which the "owner destroyed" case checks.
    ServiceRewarded::RewardCallback Callback() { return ServiceRewarded::RewardCallback::Of<&Feature::OnReward>(this); }
};

class ServiceRewardedTest : public AdsTest {
protected:
    ServiceRewardedTest() {
        sdk.MarkInitialized();
        Step();  // the service subscribes to the SDK before its first frame
    }

    Feature& MakeFeature(const std::string& name) { return Create(name).AddComponent<Feature>(); }
    static engine::AdInfo Info(const std::string& id) { return {id, "rewarded", "", false}; }

    // Created before the constructor body runs, so the service is already there when the SDK is
    // marked initialised.
    ServiceRewarded& service = MakeRewarded();
};

TEST_F(ServiceRewardedTest, ReadyFollowsTheSdkAndAShowPaysItsCallbackOnceOnTheFrameAfter) {
    EXPECT_TRUE(service.Ready.Value());
    sdk.SetAdsFill(false);
    // Ready is refreshed as frames run, so a change of fill shows up only after a step.
    Step();
    EXPECT_FALSE(service.Ready.Value());
    sdk.SetAdsFill(true);
    Step();
    ASSERT_TRUE(service.Ready.Value());

    Feature& feature = MakeFeature("zone");
    int closed = 0;
    service.Closed.AddListener(engine::Listener<void()>::Fn([&closed] { ++closed; }));
    service.Show(feature.Callback(), "Upgrade_Oven_0");
    ASSERT_EQ(sdk.CallsOf("ShowRewardedVideoAd").size(), 1u);
    EXPECT_EQ(sdk.CallsOf("ShowRewardedVideoAd")[0]->Argument("placementName"), "Upgrade_Oven_0");
    EXPECT_EQ(sdk.CallsOf("ShowRewardedVideoAd")[0]->Argument("placementId"), "");
    // Show only stores the callback and asks the SDK; the payment waits for the SDK's answer in
    // the next frame.
    EXPECT_TRUE(feature.paid.empty());
    EXPECT_TRUE(service.Callback().IsSet());

    Step();
    // The callback receives the text "impression" and not the placement name given to Show.
    EXPECT_EQ(feature.paid, (std::vector<std::string>{"impression"}));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(service.Callback().IsSet());

    // The high-value variant is shown when the SDK has one.
    sdk.LoadHighValueRewardedVideoAd();
    // The same call now goes to the high-value method, with the placement name passed on
    // unchanged.
    service.Show(feature.Callback(), "Skin_3");
    ASSERT_EQ(sdk.CallsOf("ShowHighValueRewardedVideoAd").size(), 1u);
    EXPECT_EQ(sdk.CallsOf("ShowHighValueRewardedVideoAd")[0]->Argument("placementName"), "Skin_3");
    Step();
    EXPECT_EQ(feature.paid.size(), 2u);
}

TEST_F(ServiceRewardedTest, TwoShowsInARowPayOnlyTheSecond) {
    Feature& first = MakeFeature("first");
    Feature& second = MakeFeature("second");
    service.Show(first.Callback(), "First");
    // There is one callback slot, so this Show replaces the first callback before any answer has
    // arrived. Two steps leave time for both simulated answers, and still only one payment is
    // made.
    service.Show(second.Callback(), "Second");
    Step(2);
    EXPECT_TRUE(first.paid.empty());
    EXPECT_EQ(second.paid.size(), 1u);
}

// Each case plays an advert's life by hand after one Show of feature A.
struct OneShotCase {
    const char* name;
    // Runs right after A's Show, with the SDK, the service and both features at hand.
    std::function<void(engine::PublisherSdk&, ServiceRewarded&, Feature& a, Feature& b)> after;
    // How many times A, and below it B, must have been paid once the events are over.
    int paidA;
    int paidB;
};

TEST_F(ServiceRewardedTest, ACallbackPaysAtMostOnceAndOnlyForItsOwnShowWhileItsOwnerLives) {
    const std::vector<OneShotCase> cases = {
        {"reward", [](auto& sdk, auto&, auto&, auto&) { sdk.RaiseRewardedVideoAdRewarded(Info("1")); }, 1, 0},
        {"second reward event",
         [](auto& sdk, auto&, auto&, auto&) {
             sdk.RaiseRewardedVideoAdRewarded(Info("1"));
             sdk.RaiseRewardedVideoAdRewarded(Info("1"));
         },
         1, 0},
        {"reward after a newer show",
         [](auto& sdk, auto& s, auto&, auto& b) {
             // B takes the slot from A. Reward 2 pays B and empties the slot, so reward 3 finds
             // nobody to pay.
             s.Show(b.Callback(), "B");
             sdk.RaiseRewardedVideoAdRewarded(Info("2"));
             sdk.RaiseRewardedVideoAdRewarded(Info("3"));
         },
         0, 1},
        {"owner destroyed", [this](auto& sdk, auto&, auto& a, auto&) {
             // The service still holds A's callback at this point, so the reward has to notice
             // that its owner is gone.
             engine().DestroyImmediate(&a.gameObject());
             sdk.RaiseRewardedVideoAdRewarded(Info("1"));
         }, 0, 0},
        {"failed show, then another advert's reward",
         [](auto& sdk, auto&, auto&, auto&) {
             // The failure drops A's callback. If it stayed, the reward of an unrelated advert
             // would pay A.
             sdk.RaiseRewardedVideoAdShowFailed(Info("1"), {1, "No fill"});
             sdk.RaiseRewardedVideoAdRewarded(Info("2"));
         },
         0, 0},
        {"closed without reward, then another advert's reward",
         [](auto& sdk, auto&, auto&, auto&) {
             // A close without a reward ends A's claim in the same way as a failure.
             sdk.RaiseRewardedVideoAdClosed(Info("1"));
             sdk.RaiseRewardedVideoAdRewarded(Info("2"));
         },
         0, 0},
        {"a show made by the reward callback survives the paying advert's close",
         [](auto& sdk, auto& s, auto&, auto& b) {
             // Reward 1 pays A, and this listener answers it with a Show for B. The close of
             // advert 1 arrives after that and must leave B's callback in place, so that reward 2
             // can pay it. The id check keeps reward 2 from starting yet another show.
             sdk.onRewardedVideoAdRewardedEvent.Add(
                 engine::Listener<void(const engine::AdReward&, const engine::AdInfo&)>::Fn(
                     [&s, &b](const engine::AdReward&, const engine::AdInfo& info) {
                         if (info.impressionId == "1") s.Show(b.Callback(), "B");
                     }));
             sdk.RaiseRewardedVideoAdRewarded(Info("1"));
             sdk.RaiseRewardedVideoAdClosed(Info("1"));
             sdk.RaiseRewardedVideoAdRewarded(Info("2"));
         },
         1, 1},
    };
    for (const OneShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PublisherSdk caseSdk;  // a fresh event hub for each case
        caseSdk.MarkInitialized();
        // Created after the case's SDK and destroyed by hand below, so the service never outlives
        // the SDK it listens to.
        ServiceRewarded& s = MakeRewarded();
        Step();
        Feature& a = MakeFeature("a");
        Feature& b = MakeFeature("b");
        s.Show(a.Callback(), "A");
        // Only the hand-played events count: the simulated answer to the Show would come later.
        std::vector<std::string> paid;
        a.journal = b.journal = &paid;
        // One case destroys A itself, which would leave the plain reference dangling. The Ref
        // reads as null then, and the clean-up below skips A.
        const engine::Ref<Feature> aRef(&a);
        c.after(caseSdk, s, a, b);
        EXPECT_EQ(std::count(paid.begin(), paid.end(), "a:impression"), c.paidA);
        EXPECT_EQ(std::count(paid.begin(), paid.end(), "b:impression"), c.paidB);
        // The service and the features go before the end of the loop body, where the SDK and the
        // journal they point to are destroyed.
        engine().DestroyImmediate(&s.gameObject());
        if (Feature* alive = aRef.Get()) engine().DestroyImmediate(&alive->gameObject());
        engine().DestroyImmediate(&b.gameObject());
    }
}

TEST_F(ServiceRewardedTest, ADevelopmentBuildPaysAtOnceAndShowsNothing) {
    engine().application().isDevelopmentBuild = true;
    auto& interstitial = MakeInterstitial();
    interstitial.TimerActive = 5;
    Feature& feature = MakeFeature("zone");
    service.Show(feature.Callback(), "Upgrade_Oven_0");
    // Paid inside Show with no step in between, so nothing is left in the callback slot and the
    // countdown keeps its 5 s.
    EXPECT_EQ(feature.paid, (std::vector<std::string>{"impression"}));
    EXPECT_EQ(sdk.CallCount("ShowRewardedVideoAd") + sdk.CallCount("ShowHighValueRewardedVideoAd"), 0);
    EXPECT_FALSE(service.Callback().IsSet());
    EXPECT_EQ(interstitial.TimerActive, 5);
}

TEST_F(ServiceRewardedTest, ARewardedAdvertJustBeforeAnInterstitialPushesTheCountdownBackTwice) {
    auto& interstitial = MakeInterstitial();
    sdk.MarkRemoteConfigReady();
    Step();
    interstitial.TimerActive = 2;  // 2 s before the interstitial would show
    Feature& feature = MakeFeature("zone");
    service.Show(feature.Callback(), "Upgrade_Oven_0");
    // Show itself already restarts the countdown at 30 s, before the advert has been answered.
    EXPECT_FLOAT_EQ(interstitial.TimerActive, 30);
    // Set back to 2 so that a second restart can be seen; otherwise the timer would be near 30 in
    // either case.
    interstitial.TimerActive = 2;
    Step();  // reward, then close: the countdown restarts at the rewarded time-out again
    EXPECT_EQ(feature.paid.size(), 1u);
    // The restart at 30 happens before the interstitial counts this frame, so one frame of 1/60 s
    // is already gone.
    EXPECT_NEAR(interstitial.TimerActive, 30 - 1.0f / 60, 1e-4);
    EXPECT_EQ(sdk.CallCount("ShowInterstitial"), 0);
}

}  // namespace
