/*
 * Checks the advert side of the publisher SDK by turning its events into text lines and comparing
 * whole lists, so a missing, extra or misplaced event fails a test. The fixture owns the SDK and a
 * journal subscribed to it; tests request adverts, advance frames with Step and then read the
 * lines. A show is answered during a later frame, not inside the call, so the order of request,
 * Step and check matters. The SDK's own call record is a second source, read through CallCount and
 * CallsOf.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/PublisherSdk.h"
#include "support/EngineFixture.h"

namespace {

// Every advert event of the hub as one line: "reward imp-1 Upgrade", "closed imp-1", ...
class AdvertJournal {
public:
    // The handlers capture this, so the journal must stay at one address for as long as the SDK
    // can raise events.
    explicit AdvertJournal(engine::PublisherSdk& sdk) {
        sdk.onRewardedVideoAdRewardedEvent.Add(engine::Listener<void(const engine::AdReward&, const engine::AdInfo&)>::Fn(
            [this](const engine::AdReward&, const engine::AdInfo& info) {
                // The suffix appears just for high-value rewards, so an ordinary reward must match
                // a line without it.
                lines.push_back("reward " + info.impressionId + " " + info.placementName +
                                (info.highValue ? " hv" : ""));
            }));
        sdk.onRewardedVideoAdClosedEvent.Add(engine::Listener<void(const engine::AdInfo&)>::Fn(
            [this](const engine::AdInfo& info) { lines.push_back("closed " + info.impressionId); }));
        sdk.onRewardedVideoAdShowFailedEvent.Add(
            engine::Listener<void(const engine::AdError&, const engine::AdInfo&)>::Fn(
                [this](const engine::AdError&, const engine::AdInfo& info) {
                    lines.push_back("failed " + info.impressionId + " " + info.placementName);
                }));
        sdk.onInterstitialAdClosedEvent.Add(engine::Listener<void(const engine::AdInfo&)>::Fn(
            [this](const engine::AdInfo& info) {
                lines.push_back("interstitial closed " + info.impressionId + " " + info.placementName);
            }));
        sdk.onInitialized.Add(engine::Listener<void()>::Fn([this] { lines.push_back("initialized"); }));
        sdk.OnRemoteConfigInitialized.Add(engine::Listener<void()>::Fn([this] { lines.push_back("config ready"); }));
    }
    std::vector<std::string> lines;
};

// Gives each test a fresh SDK and journal, so impression numbers start again at imp-1.
class PublisherSdkAdvertTest : public EngineTest {
protected:
    engine::PublisherSdk sdk;
    // Must be declared after sdk: members are built in declaration order, and the journal
    // subscribes while it is being built.
    AdvertJournal journal{sdk};
    using Lines = std::vector<std::string>;
};

TEST_F(PublisherSdkAdvertTest, InitializationCompletesAtTheNextFrameAndAdvertsAnswerTheFrameAfterAShow) {
    EXPECT_FALSE(sdk.IsRewardedVideoAdAvailable(""));
    sdk.Initialize();
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_FALSE(sdk.RemoteConfigInitialized());
    Step();
    // One Step delivers both events, and the SDK's own event comes before the one for the remote
    // config.
    EXPECT_EQ(journal.lines, (Lines{"initialized", "config ready"}));
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.RemoteConfigInitialized());
    EXPECT_TRUE(sdk.IsRewardedVideoAdAvailable(""));
    sdk.Initialize();  // already done: no second event
    Step();

    journal.lines.clear();
    sdk.ShowRewardedVideoAd("Upgrade", "");
    sdk.ShowInterstitial("common", "");
    EXPECT_TRUE(journal.lines.empty());
    Step();
    // The rewarded advert reports its reward before it closes. Rewarded and interstitial requests
    // wait side by side, and both draw from one impression counter, hence imp-1 and imp-2.
    EXPECT_EQ(journal.lines, (Lines{"reward imp-1 Upgrade", "closed imp-1", "interstitial closed imp-2 common"}));

    // A show asked while another of its format waits replaces it: one advert, the newest request.
    journal.lines.clear();
    sdk.ShowRewardedVideoAd("First", "");
    sdk.ShowRewardedVideoAd("Second", "");
    // Two frames rather than one, so a late answer to the replaced request would also show up
    // here.
    Step(2);
    // The replaced request still used up a number: First took imp-3, so Second is imp-4.
    EXPECT_EQ(journal.lines, (Lines{"reward imp-4 Second", "closed imp-4"}));
    // Replaced requests stay in the record: Upgrade, First and Second make three, with Second at
    // index 2. The size is asserted first because the next line indexes into the result.
    ASSERT_EQ(sdk.CallsOf("ShowRewardedVideoAd").size(), 3u);
    EXPECT_EQ(sdk.CallsOf("ShowRewardedVideoAd")[2]->Argument("placementName"), "Second");
}

TEST_F(PublisherSdkAdvertTest, WithoutFillNothingIsAvailableAndARewardedShowFails) {
    sdk.MarkInitialized();
    sdk.SetAdsFill(false);
    // With fill off, loading succeeds in nothing: the high-value check below stays false.
    sdk.LoadHighValueRewardedVideoAd();
    EXPECT_FALSE(sdk.IsRewardedVideoAdAvailable(""));
    EXPECT_FALSE(sdk.IsHighValueRewardedVideoAdAvailable());
    journal.lines.clear();
    sdk.ShowRewardedVideoAd("Upgrade", "");
    sdk.ShowInterstitial("common", "");
    Step();
    // The failure also arrives on the next frame and carries an impression id. The interstitial
    // leaves no line at all, so its missing close event is part of the expectation.
    EXPECT_EQ(journal.lines, (Lines{"failed imp-1 Upgrade"}));

    sdk.LoadBanner(engine::BannerSize::Standard, engine::BannerPosition::Bottom, "", {});
    // Showing after a load without fill must leave the banner hidden.
    sdk.ShowBanner("");
    EXPECT_FALSE(sdk.bannerVisible());
}

TEST_F(PublisherSdkAdvertTest, HighValueVariantsAreAvailableOnceLoadedAndUsedUpByTheirShow) {
    sdk.LoadHighValueRewardedVideoAd();  // before initialisation: nothing to load yet
    EXPECT_FALSE(sdk.IsHighValueRewardedVideoAdAvailable());
    sdk.MarkInitialized();
    // The earlier load is not remembered, so it has to be repeated after initialisation.
    sdk.LoadHighValueRewardedVideoAd();
    sdk.LoadHighValueInterstitial();
    EXPECT_TRUE(sdk.IsHighValueRewardedVideoAdAvailable());
    EXPECT_TRUE(sdk.IsHighValueInterstitialAvailable());
    journal.lines.clear();
    sdk.ShowHighValueRewardedVideoAd("Skin");
    sdk.ShowHighValueInterstitial("common");
    // Checked before Step: the loaded advert is spent by the show call itself, not when its answer
    // arrives.
    EXPECT_FALSE(sdk.IsHighValueRewardedVideoAdAvailable());
    EXPECT_FALSE(sdk.IsHighValueInterstitialAvailable());
    Step();
    // The interstitial line has no hv mark because the journal doesn't print that flag for
    // interstitials.
    EXPECT_EQ(journal.lines, (Lines{"reward imp-1 Skin hv", "closed imp-1", "interstitial closed imp-2 common"}));
}

TEST_F(PublisherSdkAdvertTest, FrameByFrameCallsAreCountedButRecordedOnlyWhenTheirAnswerChanges) {
    // Five polls answer false here and three answer true below. The counter reaches 8, but the
    // record gets one entry for the first false and one for the change to true.
    for (int i = 0; i < 5; ++i) sdk.IsRewardedVideoAdAvailable("");
    sdk.MarkInitialized();
    for (int i = 0; i < 3; ++i) sdk.IsRewardedVideoAdAvailable("");
    EXPECT_EQ(sdk.CallCount("IsRewardedVideoAdAvailable"), 8);
    const auto polls = sdk.CallsOf("IsRewardedVideoAdAvailable");
    ASSERT_EQ(polls.size(), 2u);
    EXPECT_EQ(polls[0]->Argument("answer"), "false");
    EXPECT_EQ(polls[1]->Argument("answer"), "true");

    sdk.LoadBanner(engine::BannerSize::Standard, engine::BannerPosition::Bottom, "", {});
    // The empty braces passed as background are recorded as four zero components, and the enum
    // values by name.
    EXPECT_EQ(sdk.CallsOf("LoadBanner")[0]->json,
              R"({"size":"Standard","position":"Bottom","placementId":"","background":[0.0,0.0,0.0,0.0]})");
    // Repeated calls behave like the polls: four shows and two hides are all counted, yet each run
    // leaves a single record.
    for (int i = 0; i < 4; ++i) sdk.ShowBanner("");
    EXPECT_TRUE(sdk.bannerVisible());
    for (int i = 0; i < 2; ++i) sdk.HideBanner("");
    EXPECT_FALSE(sdk.bannerVisible());
    EXPECT_EQ(sdk.CallCount("ShowBanner"), 4);
    EXPECT_EQ(sdk.CallCount("HideBanner"), 2);
    EXPECT_EQ(sdk.CallsOf("ShowBanner").size(), 1u);
    EXPECT_EQ(sdk.CallsOf("HideBanner").size(), 1u);
    // Advert calls stay out of the analytics log: only the record keeps them.
    EXPECT_EQ(sdk.CallCount("DesignEvent"), 0);
}

TEST_F(PublisherSdkAdvertTest, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    sdk.MarkInitialized();
    // Subscribed after the journal and before the "after" handler, so the exception is thrown
    // between two listeners that must both be heard. Going through Current() also relies on the
    // fixture's SDK being the current one.
    engine::PublisherSdk::Current().onRewardedVideoAdRewardedEvent.Add(
        engine::Listener<void(const engine::AdReward&, const engine::AdInfo&)>::Fn(
            [](const engine::AdReward&, const engine::AdInfo&) { throw std::runtime_error("handler failed"); }));
    sdk.onRewardedVideoAdRewardedEvent.Add(engine::Listener<void(const engine::AdReward&, const engine::AdInfo&)>::Fn(
        [this](const engine::AdReward&, const engine::AdInfo&) { journal.lines.push_back("after"); }));
    journal.lines.clear();
    // Raises the event directly, so the handlers run inside this call and no Step is needed.
    sdk.RaiseRewardedVideoAdRewarded({"imp-9", "rewarded", "X", false});
    EXPECT_EQ(journal.lines, (Lines{"reward imp-9 X", "after"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "handler failed"));
}

TEST_F(PublisherSdkAdvertTest, AnAnswerStillWaitingWhenItsSdkGoesNeverRuns) {
    // Declared outside the block because the handler holds a reference to it and it is read after
    // the inner SDK is gone.
    std::vector<std::string> heard;
    {
        // The optional builds a second SDK in place, and the closing brace destroys it while its
        // show is still waiting.
        std::optional<engine::PublisherSdk> inner(std::in_place);
        inner->MarkInitialized();
        inner->onRewardedVideoAdClosedEvent.Add(engine::Listener<void(const engine::AdInfo&)>::Fn(
            [&heard](const engine::AdInfo& info) { heard.push_back(info.impressionId); }));
        inner->ShowRewardedVideoAd("Gone", "");
        inner->Initialize();
    }
    // Gives the abandoned answer two frames in which it could wrongly run.
    Step(2);
    EXPECT_TRUE(heard.empty());
    // Destroying the inner SDK must leave the fixture's SDK as the current one.
    EXPECT_EQ(engine::PublisherSdk::TryCurrent(), &sdk);
    EXPECT_TRUE(journal.lines.empty());
}

}  // namespace
