/*
 * Tests for the interstitial countdown, the preloading of high-value adverts and the banner timer,
 * run against a simulated publisher SDK. Each test marks the SDK ready or initialised, advances
 * frames by known amounts, and then compares the SDK's recorded calls with the service's timer.
 * Frame counts are chosen so that a check falls just before and just after a deadline. Progression
 * nodes and fallback values switch the services on and off during a run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Modules/Ads/AdsFixture.h"
#include "Modules/Ads/Interstitial/HvaInitializer.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"

using Modules::Ads::Interstitial::HvaInitializer;
using Modules::Ads::Interstitial::ServiceInterstitial;
using Modules::Joystick::CommandJoystick;
using Modules::Joystick::JoystickDefinition;
using Modules::Joystick::JoystickState;

namespace {

// One default frame, used as a margin on either side of a deadline.
constexpr float kFrame = 1.0f / 60;

// 2026-12-30 12:00 UTC, one hour east of Greenwich.
constexpr engine::WallTime kDay{1798632000, 3600};
// Days from 0001-01-01 to 2026-12-30.
constexpr int32_t kDayNumber = 739979;

// Gives each test an interstitial service and a clock set by hand, so that day numbers do not
// depend on the real date.
class ServiceInterstitialTest : public AdsTest {
protected:
    // Members are built before this body runs, so the service already exists when the clock is
    // replaced. That is early enough, because the install day is written only once the remote
    // configuration is ready.
    ServiceInterstitialTest() { engine().SetClock(&clock); }
    // The clock is a member of this class and dies before the engine in the base, so the engine
    // must let go of it first.
    ~ServiceInterstitialTest() override { engine().SetClock(nullptr); }

    // Adds both kinds of interstitial, so a test can count adverts without caring which variant
    // the service picked.
    int Shown() const {
        return static_cast<int>(sdk.CallCount("ShowInterstitial") + sdk.CallCount("ShowHighValueInterstitial"));
    }

    engine::ManualClock clock{kDay};
    ServiceInterstitial& service = MakeInterstitial();
};

TEST_F(ServiceInterstitialTest, NothingIsShownBeforeTheRemoteConfigurationIsReadyThenEveryTimeout) {
    engine().SetFixedDelta(1.0 / 3);
    // 10800 frames of a third of a second make 3600 s, far beyond the 10 s countdown, so only the
    // missing configuration can be holding the advert back.
    Step(3 * 60 * 60);  // an hour
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(service.TimerActive, ServiceInterstitial::kWaiting);
    EXPECT_FALSE(engine().preferences().HasKey("__InstallDate"));

    sdk.MarkRemoteConfigReady();
    EXPECT_EQ(service.TimerActive, 10);
    EXPECT_EQ(service.InstallDate.Value(), kDayNumber);
    EXPECT_EQ(engine().preferences().GetInt("__InstallDate", -1), kDayNumber);

    engine().SetFixedDelta(1.0 / 4);
    // 39 frames of 0.25 s make 9.75 s, one frame short of the first time-out. Quarters are exact
    // in binary, so the deadline falls exactly on the 40th frame.
    Step(39);
    EXPECT_EQ(Shown(), 0);
    Step();  // 10 s
    EXPECT_EQ(Shown(), 1);
    ASSERT_EQ(sdk.CallsOf("ShowInterstitial").size(), 1u);
    EXPECT_EQ(sdk.CallsOf("ShowInterstitial")[0]->Argument("placementName"), "common");
    EXPECT_EQ(sdk.CallsOf("ShowInterstitial")[0]->Argument("placementId"), "");
    EXPECT_EQ(service.TimerActive, 20);

    // The SDK had no fill: the countdown simply restarts; with fill its close restarts it too.
    int closed = 0;
    service.Closed.AddListener(engine::Listener<void()>::Fn([&closed] { ++closed; }));
    // 80 frames of 0.25 s are the 20 s that follow an interstitial.
    Step(80);
    EXPECT_EQ(Shown(), 2);
    // The SDK is not initialised yet, so the second request is counted but no close is reported.
    EXPECT_EQ(closed, 0);
    sdk.MarkInitialized();
    sdk.LoadHighValueInterstitial();
    Step(80);
    EXPECT_EQ(sdk.CallCount("ShowHighValueInterstitial"), 1);
    Step();  // the close
    EXPECT_EQ(closed, 1);
    // The close restarts the countdown at 20 and the same frame then takes off its 0.25 s.
    EXPECT_FLOAT_EQ(service.TimerActive, 20 - 0.25f);
}

TEST_F(ServiceInterstitialTest, TheInstallDayIsKeptByLaterRuns) {
    engine().preferences().SetInt("__InstallDate", 700000);
    sdk.MarkRemoteConfigReady();
    Step();
    EXPECT_EQ(service.InstallDate.Value(), 700000);

    // Day numbers across the local midnight and before 1970.
    clock.Set({1798671599, 3600});  // 2026-12-30 23:59:59 local
    // Noon UTC plus 39599 s is 22:59:59 UTC, which the offset of 3600 s turns into 23:59:59 local.
    // One second more starts the next local day, although in UTC the date is still the same.
    EXPECT_EQ(ServiceInterstitial::Today(), kDayNumber);
    clock.Set({1798671600, 3600});
    EXPECT_EQ(ServiceInterstitial::Today(), kDayNumber + 1);
    clock.Set({-1, 0});  // 1969-12-31
    // Second -1 belongs to the day before 1970-01-01, which is day 719162. A division that
    // truncates toward zero would give 719162 here, so the day has to be rounded down.
    EXPECT_EQ(ServiceInterstitial::Today(), 719161);
}

TEST_F(ServiceInterstitialTest, TheCountdownPausesAtItsValueWhileOffNoAdsOrBeforeTheActivator) {
    auto& activator = MakeNode("activator");
    auto& noAds = MakeNode("no_ads");
    service.activator = &activator;
    service.nodeNoAds = &noAds;
    // These are assigned after the service was created, so the test relies on the service reading
    // them while it runs.
    service.useActivator.fallbackValue = true;
    sdk.MarkRemoteConfigReady();
    Step(120);
    EXPECT_EQ(service.TimerActive, 10);  // frozen: the activator is at 0

    activator.Upgrade(false);
    Step(60);
    // 60 frames of 1/60 s take one second off, but the sum is not exact in floating point, hence
    // the tolerance.
    EXPECT_NEAR(service.TimerActive, 9, 1e-3);

    noAds.Upgrade(false);
    Step(60);
    EXPECT_NEAR(service.TimerActive, 9, 1e-3);
    // Puts the node back to 0, so that the switch below is the only thing pausing the countdown.
    noAds.AddProgress(-1, false);

    service.interstitialEnabled.fallbackValue = false;
    Step(60);
    EXPECT_NEAR(service.TimerActive, 9, 1e-3);
    // Restarts apply while paused.
    service.Forward();
    EXPECT_EQ(service.TimerActive, 40);
    service.OnRewarded();
    EXPECT_EQ(service.TimerActive, 30);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ServiceInterstitialTest, AFiveSecondFrameAdvancesTheCountdownByOneSecond) {
    sdk.MarkRemoteConfigReady();
    Step();
    const float before = service.TimerActive;
    // The delta is written by hand and Update is called directly, so the service sees the 5 s as
    // given. It may take off at most 1 s, which keeps a long stall from using up the countdown in
    // one frame.
    engine().time().unscaledDeltaTime = 5;
    service.Update();
    EXPECT_FLOAT_EQ(service.TimerActive, before - 1);
}

// Records the commands it hears, and whether an interstitial was asked for at that moment.
class Walker : public engine::Behaviour {
public:
    engine::PublisherSdk* sdk = nullptr;
    std::vector<std::string> heard;
    void OnCommand(const CommandJoystick& command) {
        // The call count goes into the text so that order can be checked later: "shown 0" proves
        // that the command arrived before the SDK was asked to show.
        heard.push_back(std::to_string(static_cast<int>(command.state)) + " " + std::to_string(command.value.x) +
                        " " + std::to_string(command.value.y) + " shown " +
                        std::to_string(sdk->CallCount("ShowInterstitial")));
    }
};

TEST_F(ServiceInterstitialTest, TheFirstInterstitialReleasesTheJoystickBeforeItShows) {
    auto joystick = std::make_unique<JoystickDefinition>();
    Walker& walker = Create("player").AddComponent<Walker>();
    walker.sdk = &sdk;
    joystick->Listeners.Push(JoystickDefinition::JoystickListener::Of<&Walker::OnCommand>(&walker));
    joystick->PointerMove({JoystickState::Move, {0.0f, 1.0f}});
    service.joystick = joystick.get();
    sdk.MarkRemoteConfigReady();
    // The extra frame absorbs rounding in the sum of 1/60 s steps, so the 10 s are certainly over.
    StepSeconds(10 + kFrame);
    // Entry 0 is the Move sent above and entry 1 is the release sent by the service.
    ASSERT_EQ(walker.heard.size(), 2u);
    EXPECT_EQ(walker.heard[1], std::to_string(static_cast<int>(JoystickState::Release)) + " 0.000000 0.000000 shown 0");
    EXPECT_EQ(Shown(), 1);
    // The joystick definition dies with this test body while the service lives on in the fixture,
    // so the pointer is cleared first.
    service.joystick = nullptr;
}

TEST_F(ServiceInterstitialTest, HighValueVariantsArePreloadedOnceTheSdkIsInitialised) {
    auto& off = Create("off").AddComponent<HvaInitializer>();
    (void)off;  // hvaEnabled false: nothing
    EXPECT_EQ(sdk.CallCount("LoadHighValueRewardedVideoAd"), 0);
    // Not even the state query was made, so the disabled component stops before it touches the
    // SDK.
    EXPECT_EQ(sdk.CallCount("IsInitialized"), 0);

    auto make = [this](const char* name) {
        auto& holder = Create(name);
        // The holder is inactive while the switch is set, because the component acts on it as soon
        // as it comes alive.
        holder.SetActive(false);
        holder.AddComponent<HvaInitializer>().hvaEnabled.fallbackValue = true;
        holder.SetActive(true);  // created with the value authored
    };
    make("first");
    make("second");
    EXPECT_EQ(sdk.CallCount("LoadHighValueRewardedVideoAd"), 0);
    sdk.MarkInitialized();  // one shared handler: one pair of loads
    EXPECT_EQ(sdk.CallCount("LoadHighValueRewardedVideoAd"), 1);
    EXPECT_EQ(sdk.CallCount("LoadHighValueInterstitial"), 1);
    EXPECT_TRUE(sdk.IsHighValueInterstitialAvailable());

    // The SDK is already initialised, so this component loads at once instead of waiting for the
    // event, which brings the count from 1 to 2.
    make("late");
    EXPECT_EQ(sdk.CallCount("LoadHighValueRewardedVideoAd"), 2);
    EXPECT_EQ(sdk.CallsOf("LoadHighValueRewardedVideoAd").size(), 2u);
}

// ---- banner --------------------------------------------------------------------------------

class ServiceBannerTest : public AdsTest {
protected:
    // The load is expected as soon as a banner service is created, so the SDK has to be
    // initialised before any test makes one.
    ServiceBannerTest() { sdk.MarkInitialized(); }
    Modules::Progression::ProgressionNode& noAds = MakeNode("no_ads");
    Modules::Progression::ProgressionNode& firstBanner = MakeNode("first_banner");
};

TEST_F(ServiceBannerTest, TheBannerLoadsOnceThenShowsEveryFrameAfterItsDelay) {
    auto& banner = MakeBanner(&noAds, &firstBanner);
    ASSERT_EQ(sdk.CallsOf("LoadBanner").size(), 1u);
    EXPECT_EQ(sdk.CallsOf("LoadBanner")[0]->Argument("position"), "Bottom");
    // The first banner node chooses the delay: 3 s while it is at 0, and 5 s once the first show
    // has raised it to 1.
    EXPECT_EQ(banner.Delay(), 3);
    StepSeconds(3 - kFrame);
    EXPECT_EQ(sdk.CallCount("ShowBanner"), 0);
    EXPECT_EQ(firstBanner.Progress.Value(), 0);
    Step(10);
    EXPECT_EQ(sdk.CallCount("ShowBanner"), 10);
    EXPECT_TRUE(sdk.bannerVisible());
    EXPECT_EQ(firstBanner.Progress.Value(), 1);
    EXPECT_EQ(banner.Delay(), 5);
    EXPECT_EQ(sdk.CallCount("LoadBanner"), 1);

    // A later run waits the later delay; the timer is not stored.
    engine().DestroyImmediate(&banner.gameObject());
    // The node is still at 1, so the new service starts from zero with the 5 s delay. The count
    // stays at 10 meanwhile because the destroyed service no longer calls the SDK.
    auto& next = MakeBanner(&noAds, &firstBanner);
    StepSeconds(5 - kFrame);
    EXPECT_EQ(sdk.CallCount("ShowBanner"), 10);
    Step();
    EXPECT_EQ(sdk.CallCount("ShowBanner"), 11);
    (void)next;
}

TEST_F(ServiceBannerTest, AFirstBannerDelayShorterThanTheLaterOneKeepsTheBannerUpAfterItAppears) {
    auto& banner = MakeBanner(&noAds, &firstBanner);
    StepSeconds(3.1);
    // The first show switches Delay() from 3 to 5 while the timer is only at about 3.1. Comparing
    // the timer with the current delay alone would stop the calls here.
    const auto shown = sdk.CallCount("ShowBanner");
    EXPECT_GT(shown, 0);
    Step(30);  // AdsTimer is below bannerDelay (5 s), the banner keeps being shown
    EXPECT_EQ(sdk.CallCount("ShowBanner"), shown + 30);
    (void)banner;
}

TEST_F(ServiceBannerTest, WithTheNoAdsNodeAboveZeroTheBannerIsHiddenEveryFrame) {
    noAds.Upgrade(false);
    MakeBanner(&noAds, &firstBanner);
    StepSeconds(3.1);
    Step(20);
    EXPECT_EQ(sdk.CallCount("ShowBanner"), 0);
    // At least 20, because the frames between 3 s and 3.1 s hide the banner as well.
    EXPECT_GE(sdk.CallCount("HideBanner"), 20);
    EXPECT_FALSE(sdk.bannerVisible());
}

TEST_F(ServiceBannerTest, AFiveSecondFrameAddsOneSecondAndASwitchedOffBannerCountsNothing) {
    auto& banner = MakeBanner(&noAds, &firstBanner);
    engine().time().unscaledDeltaTime = 5;
    banner.Update();
    EXPECT_FLOAT_EQ(banner.AdsTimer, 1);
    banner.bannerEnabled.fallbackValue = false;
    banner.Update();
    EXPECT_FLOAT_EQ(banner.AdsTimer, 1);
    // The timer stands at 1 s, below the 3 s delay, so neither call is due yet.
    EXPECT_EQ(sdk.CallCount("ShowBanner") + sdk.CallCount("HideBanner"), 0);
}

}  // namespace
