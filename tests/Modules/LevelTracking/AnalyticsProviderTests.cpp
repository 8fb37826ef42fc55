#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/AAnalyticsProvider.h"
#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/Boosters/EventBotOffer.h"
#include "Modules/HelperPlayer/EventInviteFakePlayer.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelTracking/EventGameEnd.h"
#include "Modules/LevelTracking/EventLevelTracker.h"
#include "Modules/LevelTracking/GameEndTracker.h"
#include "Modules/LevelTracking/LevelTracker.h"
#include "Modules/Looting/EventLootTransaction.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/PassiveIncome/EventPassiveIncomeCollected.h"
#include "Modules/Progression/EventNodeUpgraded.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/QuestQueue/EventQuestCompleted.h"
#include "Modules/RewardedOffer/EventBoosterOffer.h"
#include "Modules/RewardedOffer/EventMoneyOffer.h"
#include "OstraAnalyticsProvider.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/PublisherSdk.h"
#include "support/EngineFixture.h"

using Core::Analytics::ServiceZelAnalytics;
using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::Looting::EventLootTransaction;
using Modules::Looting::LootTransactionReason;
using Modules::Looting::LootTransactionType;

namespace {

// Stands for a record type the provider has no handling for; sending one must produce no SDK call.
struct EventUnknown {};

// Counts the records that reach it.
class CountingProvider : public Core::Analytics::AAnalyticsProvider {
public:
    int received = 0;
    void Send(const Core::Analytics::AnalyticsRecord&) override { ++received; }
};

// The analytics service, the provider and a scene manager standing at a chosen level (registered
// by hand: its own start would load a level).
class AnalyticsProviderTest : public EngineTest {
protected:
    // The default member initializers have run by now, so the service, the provider and the
    // currency already exist when this body fills in the rest.
    AnalyticsProviderTest() {
        auto& holder = Create("scene manager");
        // Has to precede AddComponent: on an active object the manager would start by itself
        // instead of staying at the level a test chooses.
        holder.SetActive(false);
        sceneManager = &holder.AddComponent<ServiceSceneManager>();
        ServiceSceneManager::Container.Attach(sceneManager);
        currency->setName("currency_soft");
        currency->guid = "soft";
    }
    // Runs before the members and the base fixture go away, so the currency is released while the
    // SDK is still alive. One test detaches the manager itself, so Detach can be called here a
    // second time with the same pointer.
    ~AnalyticsProviderTest() override {
        ServiceSceneManager::Container.Detach(sceneManager);
        currency.reset();
    }

    // The SDK's calls since the last look, as "Method(arg, arg, ...)".
    std::vector<std::string> Calls() {
        // Only the second half of each argument pair, its value, goes into the text; a call
        // without arguments becomes "LevelCompleted()".
        std::vector<std::string> out;
        for (const auto& call : sdk.calls()) {
            std::string text = call.method + "(";
            for (size_t i = 0; i < call.arguments.size(); ++i)
                text += (i ? ", " : "") + call.arguments[i].second;
            out.push_back(text + ")");
        }
        // Clearing here makes each look independent: a test sees only what was sent since its
        // previous Calls().
        sdk.ClearCalls();
        return out;
    }

    // Declared ahead of the service and the provider because members are initialized in
    // declaration order, so the SDK is in place before either component is created.
    engine::PublisherSdk sdk;
    ServiceZelAnalytics& analytics = Create("analytics").AddComponent<ServiceZelAnalytics>();
    OstraAnalyticsProvider& provider = Create("provider").AddComponent<OstraAnalyticsProvider>();
    ServiceSceneManager* sceneManager = nullptr;
    std::unique_ptr<Modules::Looting::LootableDefinition> currency =
        std::make_unique<Modules::Looting::LootableDefinition>();
};

// One row of the table: the level to stand at, the send to perform, and the exact calls expected
// in order. An empty list means the record must leave the SDK untouched.
struct RecordCase {
    const char* name;
    int level;  // the scene manager's current level index
    // The currency comes in as a parameter because the lambdas capture nothing; rows that don't
    // need it leave it unnamed.
    std::function<void(ServiceZelAnalytics&, const Modules::Looting::LootableDefinition&)> send;
    std::vector<std::string> calls;
};

TEST_F(AnalyticsProviderTest, EachRecordTypeBecomesItsSdkCallsWithItsFixedTexts) {
    using namespace Modules;
    // The scene number normally comes from the manager's level, as in "node paid": level 2 gives
    // Scene2. The quest row differs: it stands at level 0 but expects Scene4, so that number is
    // taken from the event itself. That one record also yields two calls with the same text, the
    // design event first and the checkpoint second.
    const std::vector<RecordCase> cases = {
        {"quest, twice", 0, [](auto& a, auto&) { a.Send(QuestQueue::EventQuestCompleted(4, 7, "Tutorial")); },
         {"DesignEvent(QuestCompleted:Scene4:Step7_Tutorial)", "Checkpoint(QuestCompleted:Scene4:Step7_Tutorial)"}},
        {"node paid", 2, [](auto& a, auto&) { a.Send(Progression::EventNodeUpgraded("Grill", 3, false)); },
         {"DesignEvent(OnNodeProgress:Scene2:Grill:Level3:Paid)"}},
        {"node rewarded", 0, [](auto& a, auto&) { a.Send(Progression::EventNodeUpgraded("Oven", 1, true)); },
         {"DesignEvent(OnNodeProgress:Scene0:Oven:Level1:Rewarded)"}},
        {"bot offer", 1, [](auto& a, auto&) { a.Send(Boosters::EventBotOffer{}); },
         {"DesignEvent(RewardedOfferBot:Scene1)"}},
        {"booster offer", 1, [](auto& a, auto&) { a.Send(RewardedOffer::EventBoosterOffer("booster_speed")); },
         {"DesignEvent(RewardedOfferBooster:Scene1:booster_speed)"}},
        {"money offer rare", 1, [](auto& a, auto&) { a.Send(RewardedOffer::EventMoneyOffer(5, 2, true)); },
         {"DesignEvent(RewardedOfferMoney:Scene1:Level5:Ignore2:Rare)"}},
        {"money offer common", 3, [](auto& a, auto&) { a.Send(RewardedOffer::EventMoneyOffer(0, 10, false)); },
         {"DesignEvent(RewardedOfferMoney:Scene3:Level0:Ignore10:Common)"}},
        {"passive income", 1, [](auto& a, auto&) { a.Send(PassiveIncome::EventPassiveIncomeCollected(12345, true)); },
         {"DesignEvent(PassiveIncomeCollected:Scene1:Amount12345:Rewarded)"}},
        {"passive income common", 1,
         [](auto& a, auto&) { a.Send(PassiveIncome::EventPassiveIncomeCollected(-40, false)); },
         {"DesignEvent(PassiveIncomeCollected:Scene1:Amount-40:Common)"}},
        {"loot get iap", 1,
         [](auto& a, auto& c) {
             // Get maps to Source and Iap to InAppPurchase. The "order-1" argument does not show
             // up in the expected call, and neither does the scene.
             a.Send(EventLootTransaction(LootTransactionType::Get, &c, 25, 125, LootTransactionReason::Iap, "order-1",
                                         "sourceType", "sourceId"));
         },
         {"ResourceFlowEvent(Source, currency_soft, 25, 125, sourceType, sourceId, InAppPurchase)"}},
        {"loot get rewarded", 1,
         [](auto& a, auto& c) {
             a.Send(EventLootTransaction(LootTransactionType::Get, &c, 50, 50, LootTransactionReason::Rewarded,
                                         "impression", "sourceType", "sourceId"));
         },
         {"ResourceFlowEvent(Source, currency_soft, 50, 50, sourceType, sourceId, RewardedVideoAd)"}},
        {"loot get progression", 1,
         [](auto& a, auto& c) {
             // Without the optional text the call has the same shape as in the rows that pass one.
             a.Send(EventLootTransaction(LootTransactionType::Get, &c, 7, 57, LootTransactionReason::Progression,
                                         std::nullopt, "sourceType", "sourceId"));
         },
         {"ResourceFlowEvent(Source, currency_soft, 7, 57, sourceType, sourceId, Progression)"}},
        {"loot spend", 1,
         [](auto& a, auto& c) {
             // Spending is expressed by Sink alone; the amount stays positive, 100 and not -100.
             a.Send(EventLootTransaction(LootTransactionType::Spend, &c, 100, 0, LootTransactionReason::Other,
                                         std::nullopt, "sourceType", "sourceId"));
         },
         {"ResourceFlowEvent(Sink, currency_soft, 100, 0, sourceType, sourceId, Other)"}},
        {"first level", 0, [](auto& a, auto&) { a.Send(LevelTracking::EventLevelTracker(0)); }, {"LevelStarted(0)"}},
        {"later level", 0, [](auto& a, auto&) { a.Send(LevelTracking::EventLevelTracker(3)); },
         {"LevelCompleted()", "LevelStarted(3)"}},
        {"game end", 0, [](auto& a, auto&) { a.Send(LevelTracking::EventGameEnd{}); }, {"GameEnded()"}},
        {"rewarded suggested", 0, [](auto& a, auto&) { a.Send(Ads::Rewarded::EventRewardedSuggested("PassiveIncome")); },
         {"RewardedAdSuggested(PassiveIncome, Default)"}},
        {"invite", 2, [](auto& a, auto&) { a.Send(HelperPlayer::EventInviteFakePlayer(4, true)); },
         {"DesignEvent(InviteFakePlayer:Scene2:Invite4)"}},
        {"another type", 1,
         [](auto& a, auto&) {
             // A struct and a plain int: the service accepts both, and the provider must ignore
             // both.
             a.Send(EventUnknown{});
             a.Send(42);
         },
         {}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before sending, since the provider reads the level while it builds the text.
        sceneManager->Current.SetValue(c.level);
        c.send(analytics, *currency);
        // Calls() also empties the recorder, so a row that fails doesn't spill its calls into the
        // next one.
        EXPECT_EQ(Calls(), c.calls);
    }
    // Checked once after all rows, so ignoring an unknown type must not log anything either.
    EXPECT_TRUE(log.entries.empty());
}

// Grouping digits with ',' and a ',' decimal point, as some locales do.
struct GroupingPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream that picked up this locale would write 1234567 as 1.234.567
    // and the scene number 1234 as 1.234.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(AnalyticsProviderTest, NumbersIgnoreTheProcessLocale) {
    // The locale takes ownership of the facet through its reference count, so the bare new needs
    // no delete. The call returns the previous global locale, kept for restoring.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
    sceneManager->Current.SetValue(1234);
    analytics.Send(Modules::PassiveIncome::EventPassiveIncomeCollected(1234567, false));
    // Restored before the check, so neither the comparison nor later tests run under the altered
    // locale.
    std::locale::global(before);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"DesignEvent(PassiveIncomeCollected:Scene1234:Amount1234567:Common)"}));
}

// The flag is raised after the fixture has created the provider, so it has to be honoured at the
// time of sending.
TEST_F(AnalyticsProviderTest, NothingIsSentInTheEditor) {
    engine().application().isEditor = true;
    analytics.Send(Modules::Progression::EventNodeUpgraded("Grill", 3, false));
    analytics.Send(Modules::LevelTracking::EventLevelTracker(3));
    analytics.Send(Modules::LevelTracking::EventGameEnd{});
    EXPECT_TRUE(Calls().empty());
}

// The publisher's provider fails first and the counting one must still get its turn. The fixture's
// provider is destroyed to obtain that order, so its reference must not be used in the rest of
// this test.
TEST_F(AnalyticsProviderTest, AFailureIsLoggedAndTheNextProviderStillReceivesTheRecord) {
    // Providers run newest first: this one is created before the publisher's, so it comes after.
    engine().DestroyImmediate(&provider.gameObject());
    auto& counting = Create("counting").AddComponent<CountingProvider>();
    Create("publisher").AddComponent<OstraAnalyticsProvider>();
    // The bot offer's text contains the scene number, so with no manager registered the lookup
    // fails while the event is being built.
    ServiceSceneManager::Container.Detach(sceneManager);
    analytics.Send(Modules::Boosters::EventBotOffer{});
    EXPECT_EQ(counting.received, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "Service ServiceSceneManager not registered"));
    // The failure comes before the SDK is reached, so no partial event goes out.
    EXPECT_TRUE(Calls().empty());
}

// ---- trackers ------------------------------------------------------------------------------

TEST_F(AnalyticsProviderTest, TheLevelTrackerReportsOnlyANewHighestLevel) {
    auto& first = Create("tracker").AddComponent<Modules::LevelTracking::LevelTracker>();
    // Assigned after the component is added but before Step(), which is when the tracker acts on
    // it.
    first.curLevel = 2;
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"LevelCompleted()", "LevelStarted(2)"}));
    // The fallback of -1 tells a missing key apart from a stored level 0.
    EXPECT_EQ(engine().preferences().GetInt("__MaxLevel", -1), 2);

    // A scene revisited, or one below the highest reached, sends nothing.
    for (int level : {2, 1, 0}) {
        // The stored maximum is 2 at this point, so level 2 tests the equal case and 1 and 0 the
        // lower ones.
        auto& again = Create("again").AddComponent<Modules::LevelTracking::LevelTracker>();
        again.curLevel = level;
        Step();
    }
    // Raises the stored maximum by hand, so the next tracker, at level 2, starts below it.
    engine().preferences().SetInt("__MaxLevel", 3);
    auto& below = Create("below").AddComponent<Modules::LevelTracking::LevelTracker>();
    below.curLevel = 2;
    Step();
    // Nothing has read the recorder since the first tracker, so this covers the three revisits as
    // well as the tracker below the maximum.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(engine().preferences().GetInt("__MaxLevel", -1), 3);
    // Level exposes the highest level reached, 3, and not the tracker's own curLevel of 2.
    EXPECT_EQ(below.Level.Value(), 3);
}

TEST_F(AnalyticsProviderTest, TheGameEndsOncePerInstallationWhenTheQuestChainReachesItsStep) {
    // The test owns the node and enables it by hand; the trackers receive only a raw pointer to
    // it.
    auto node = std::make_unique<Modules::Progression::ProgressionNode>();
    node->guid = "quest_queue";
    node->analyticsName = "QuestQueue";
    node->Enable();
    auto make = [&] {
        auto& holder = Create("game end");
        // Kept inactive while the fields are filled in, so the tracker never wakes up without its
        // node or its step.
        holder.SetActive(false);
        auto& tracker = holder.AddComponent<Modules::LevelTracking::GameEndTracker>();
        tracker.nodeQuestQueue = node.get();
        tracker.gameEndStep = 3;
        holder.SetActive(true);  // created with its fields authored
        return &tracker;
    };
    auto* tracker = make();
    node->AddProgress(2, false);
    EXPECT_FALSE(tracker->Done.Value());
    // Drops whatever the first progress sent, so the counts below start from zero.
    sdk.ClearCalls();
    node->Upgrade(false);
    node->Upgrade(false);
    // Counts by method name because upgrades may send other events too. The recorder isn't cleared
    // from here on, so the totals accumulate: 1, still 1, then 2.
    EXPECT_EQ(sdk.CallCount("GameEnded"), 1);
    EXPECT_EQ(engine().preferences().GetInt("__GameDone", -1), 1);
    // Removes the first tracker, so what follows depends on the stored key and the node's state.
    engine().DestroyImmediate(&tracker->gameObject());

    // Loading a scene with the node already there: once per installation.
    make();
    EXPECT_EQ(sdk.CallCount("GameEnded"), 1);
    // Without the key this counts as a new installation. The node is still past the step, so
    // creating a tracker is enough to report the end, with no further upgrade.
    engine().preferences().DeleteKey("__GameDone");
    auto* fresh = make();
    EXPECT_EQ(sdk.CallCount("GameEnded"), 2);
    EXPECT_TRUE(fresh->Done.Value());
    node.reset();
}

}  // namespace
