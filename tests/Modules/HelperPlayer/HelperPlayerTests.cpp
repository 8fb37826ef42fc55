// Helper players: the invitation guards, the work time, the despawn and the super-worker offer,
// nicknames, the helper zone and the helper window with its slots.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/AAnalyticsProvider.h"
#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/HelperPlayer/EventInviteFakePlayer.h"
#include "Modules/HelperPlayer/HelperPlayerTrigger.h"
#include "Modules/HelperPlayer/NicknamesPool.h"
#include "Modules/HelperPlayer/ServiceHelperPlayer.h"
#include "Modules/HelperPlayer/UiHelperPlayerDisplayPresenter.h"
#include "Modules/HelperPlayer/UiHelperPlayerWindowPresenter.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/StackWorker/WorkerFixture.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/UI/ProgressBar/UiProgressBar.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/UI/Text.h"

namespace helper_test {
namespace {

using namespace Modules::HelperPlayer;
using Modules::InAppPurchases::ProductDefinition;
using Modules::InAppPurchases::PurchasePopupDataContainer;
using Modules::InAppPurchases::UiPurchasesPopup;
using Modules::Progression::ProgressionNode;
using Modules::RechargeableActions::RechargeableActionDefinition;
using Modules::RechargeableActions::RechargeableActionHandler;
using Modules::UI::ProgressBar::UiProgressBar;

// Collects the invite count from each invitation event that reaches analytics, in the order they
// were sent.
class InviteRecorder : public Core::Analytics::AAnalyticsProvider {
public:
    void Send(const Core::Analytics::AnalyticsRecord& record) override {
        // As gives null for a record of another type, so unrelated events pass by unrecorded.
        if (const auto* e = record.As<EventInviteFakePlayer>()) invites.push_back(e->InviteCount());
    }
    std::vector<int32_t> invites;
};

// Keeps the reward callback so a test decides whether and how often the advert pays.
class HeldRewarded : public Modules::Ads::Rewarded::ServiceRewarded {
public:
    // Stores the callback without calling it, so opening an advert pays nothing by itself. The
    // callback is not cleared after use, which lets a test pay twice, and a later Show replaces
    // it.
    void Show(RewardCallback callback, const std::string& placementId) override {
        held = std::move(callback);
        placements.push_back(placementId);
    }
    RewardCallback held;
    std::vector<std::string> placements;
};

// Sets up a helper service with three kinds of helper, one locked and one open point, and a
// cooldown action, on top of the worker fixture. Tests call the service directly and read the
// result from the counters, the recorder and the current helper.
class HelperTest : public worker_test::WorkerTest {
protected:
    HelperTest()
        : WorkerTest([](TempDir& dir) {
              // The helper template takes the fixture's Stack as a child, and its _nicknameCanvas
              // refers to the child with the id "nick", placed 2.2 above the helper.
              dir.Write("templates/Helper.json", R"({"name": "Helper", "components": [
                {"type": "HelperPlayerModel", "fields": {"loadVariants": [{"asset": "burger"}], "_nicknameCanvas": {"ref": "nick"}}}],
                "children": [{"template": "Stack"}, {"id": "nick", "name": "Nickname", "position": [0, 2.2, 0]}]})");
          }) {
        Create("analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
        recorder = &Create("recorder").AddComponent<InviteRecorder>();
        helperNode = &MakeNode("helpers", 0);
        totalCounter = &MakeNode("invites", 0);
        launchCounter = &MakeNode("super_offers", 0);
        action = std::make_unique<RechargeableActionDefinition>();
        // This name comes back in the stored preference key action_time_helper_action.
        action->_node = &MakeNode("helper_action", 0);

        engine::GameObject& go = Create("Helpers");
        // Handler and service share this object, which stays inactive until nodes, points and
        // kinds are all in place.
        go.SetActive(false);
        handler = &go.AddComponent<RechargeableActionHandler>();
        // 300 seconds is longer than any test here runs, so a cooldown ends only where a test
        // clears it.
        handler->_cooldownInSeconds = 300;
        handler->_definition = action.get();
        service = &go.AddComponent<ServiceHelperPlayer>();
        service->_node = helperNode;
        // Equal bounds make each work time exactly 30 seconds.
        service->_workDuration = {30, 30};
        service->_totalHelperPlayerLaunchCounter = totalCounter;
        service->_helperPlayerLaunchCounter = launchCounter;
        service->_actionHandler = handler;
        // The locked point comes first in the list, so a service that simply took the first point
        // would be caught.
        lockedPoint = &AddPoint(glm::vec3(-6, 0, 0), &MakeNode("locked_point", -1, false));
        point = &AddPoint(glm::vec3(6, 0, 0), helperNode);
        // The kinds differ only in capacity: 2, 3 and 4.
        for (int i = 0; i < 3; ++i) service->_helpersSettings.push_back(Kind(2 + i));
        go.SetActive(true);
    }
    ~HelperTest() override {
        // Scene objects hold plain pointers to the nodes, so they have to be destroyed before the
        // nodes are freed.
        engine().DestroyAll();
        nodes.clear();
    }

    // A node at `level`; with unlock false, a node under a parent that never reaches its step.
    ProgressionNode& MakeNode(const std::string& guid, int level, bool unlock = true) {
        auto node = std::make_unique<ProgressionNode>();
        if (!unlock) {
            // The parent stays at 0 while step 5 is required, so this node never unlocks. In this
            // case `level` is ignored, which is why callers pass -1.
            node->parent = &MakeNode(guid + "_parent", 0);
            node->parentStep = 5;
        }
        node->guid = guid;
        node->setName(guid);
        node->analyticsName = guid;
        node->initialStep = 0;
        node->Enable();
        // Progress is set only after Enable, and only on a node that is open.
        if (unlock) node->SetProgress(level, false);
        nodes.push_back(std::move(node));
        // The vector holds pointers, so this reference stays valid when later nodes make it grow.
        return *nodes.back();
    }

    // Appends the point to the service's list, so the service must exist already. The resting
    // place lies 2 units further along z.
    HelperPlayerPoints& AddPoint(glm::vec3 at, ProgressionNode* node) {
        engine::GameObject& go = Create("Point");
        go.transform().SetPosition(at);
        auto& p = go.AddComponent<HelperPlayerPoints>();
        p._node = node;
        p._chillPoint = &Point(at + glm::vec3(0, 0, 2));
        service->_points.emplace_back(&p);
        return p;
    }

    // Equal bounds take chance out of the draw: the capacity is exactly the one given and the
    // speed is 3.
    HelperPlayerSettings Kind(int capacity) {
        HelperPlayerSettings s;
        s.prefab = engine().content()->FindTemplate("Helper")->GetComponent<HelperPlayerModel>();
        s._randomCapacity = {capacity, capacity};
        s._randomSpeed = {3, 3};
        return s;
    }

    // A ready offer as the window would pass it on, under a fixed nickname that tests can look
    // for.
    HelperPlayerData Offer(int capacity = 7) { return Kind(capacity).ConvertToData("Mika"); }
    // Null when there is no helper, and also once the helper has been destroyed.
    HelperPlayerModel* Helper() { return service->CurrentHelper.Value().Get(); }

    InviteRecorder* recorder = nullptr;
    // Owns every node made by MakeNode; the node pointers below only borrow from it.
    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    std::unique_ptr<RechargeableActionDefinition> action;
    ProgressionNode* helperNode = nullptr;
    ProgressionNode* totalCounter = nullptr;
    ProgressionNode* launchCounter = nullptr;
    RechargeableActionHandler* handler = nullptr;
    ServiceHelperPlayer* service = nullptr;
    HelperPlayerPoints* lockedPoint = nullptr;
    HelperPlayerPoints* point = nullptr;
};

TEST_F(HelperTest, AnInvitationSpawnsAtAnUnlockedPointStartsTheCooldownAndIsCountedAndReported) {
    ASSERT_TRUE(service->CanSpawnHelper());
    service->SpawnHelper(Offer(7));
    HelperPlayerModel* helper = Helper();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->Tf().position(), point->transform().position()) << "the locked point is never used";
    EXPECT_EQ(helper->Nickname.Value(), "Mika");
    EXPECT_EQ(helper->Stack()->Capacity(), 7) << "the offer's capacity went into the stack's table";
    EXPECT_EQ(totalCounter->Progress.Value(), 1);
    EXPECT_THAT(recorder->invites, ::testing::ElementsAre(1));
    Step();
    EXPECT_TRUE(action->InCooldown.Value());
    EXPECT_TRUE(engine().preferences().HasKey("action_time_helper_action"));
    // Two guards hold by now, the live helper and the running cooldown. The next test takes them
    // one at a time.
    EXPECT_FALSE(service->CanSpawnHelper());
}

// Each case switches on one guard and then also calls SpawnHelper, which must refuse by itself
// without relying on the caller to have asked first.
TEST_F(HelperTest, EachGuardOfCanSpawnHelperStopsAnInvitation) {
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const std::vector<Case> cases = {
        {"node locked", [&] { service->_node = &MakeNode("never", -1, false); }},
        {"cooldown running", [&] { action->InCooldown.SetValue(true); }},
        {"a live helper", [&] { service->SpawnHelper(Offer()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // Read after the setup, because the "live helper" case spawns one and so raises the
        // counter itself.
        const int before = totalCounter->Progress.Value();
        EXPECT_FALSE(service->CanSpawnHelper());
        service->SpawnHelper(Offer());
        EXPECT_EQ(totalCounter->Progress.Value(), before);
        // Back to a spawnable service.
        service->_node = helperNode;
        action->InCooldown.SetValue(false);
        // Only the last case leaves a helper behind. The frame that follows lets the destruction
        // take effect.
        if (HelperPlayerModel* h = Helper()) engine().Destroy(&h->gameObject());
        Step();
        EXPECT_TRUE(service->CanSpawnHelper()) << "a destroyed helper counts as none";
    }
}

TEST_F(HelperTest, WithNoUnlockedPointNothingHappensAndItWarnsOnce) {
    // Leaves the locked point as the only choice.
    service->_points = {engine::Ref<HelperPlayerPoints>(lockedPoint)};
    service->SpawnHelper(Offer());
    // The second try shows that the warning is not repeated.
    service->SpawnHelper(Offer());
    EXPECT_EQ(Helper(), nullptr);
    EXPECT_EQ(totalCounter->Progress.Value(), 0);
    EXPECT_TRUE(recorder->invites.empty());
    Step();
    // A failed invitation costs nothing: no count, no report and no cooldown.
    EXPECT_FALSE(action->InCooldown.Value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No unlocked helper point"), 1);
}

TEST_F(HelperTest, ThirtySecondsOfWorkEndAtThirtySecondsAndNeverAtTimeScaleZero) {
    service->SpawnHelper(Offer());
    engine::Time::SetTimeScale(0);
    // With time standing still, 60 seconds of frames leave the full 30 on the timer.
    StepSeconds(60);
    EXPECT_FLOAT_EQ(service->WorkTimer(), 30.0f);
    engine::Time::SetTimeScale(1);
    StepSeconds(29.9);
    // StateIs gives null for any other state, so the value here is 0 while the helper works and
    // would be 1 if it were already idle.
    EXPECT_NE(StateIs<Modules::StackWorker::SWorkerIdle>(*Helper()) ? 1 : 0, 1) << "still working";
    // 29.9 + 0.15 = 30.05, just past the end of the work time.
    StepSeconds(0.15);
    ASSERT_NE(Helper(), nullptr);
    EXPECT_NE(StateIs<Modules::StackWorker::SWorkerIdle>(*Helper()), nullptr) << "idle for its despawn";
    EXPECT_FALSE(service->CanSpawnHelper()) << "despawning still holds the helper";
    // The 2 second wait began at about 30, and this reaches 32.1.
    StepSeconds(2.05);
    EXPECT_EQ(Helper(), nullptr) << "removed 2 s later";
}

TEST_F(HelperTest, ADespawnWhileCollectingReleasesTheLockEmptiesTheStackAndDestroysTheCanvas) {
    // The source stands where the helper appears, so it is collecting within the first half
    // second, and a work time of 1 second interrupts it there.
    auto& source = MakeSource({burger}, 12, point->transform().position(), 10);
    MakeTarget({burger}, 20, glm::vec3(0, 0, 9));
    Land();
    service->_workDuration = {1, 1};
    service->SpawnHelper(Offer(9));
    HelperPlayerModel* helper = Helper();
    // A reference that can be asked whether its object still lives, since the helper itself is
    // gone by the last checks. The label is no longer the helper's child, so it has to be removed
    // separately.
    engine::Ref<engine::GameObject> canvas = helper->_nicknameCanvas;
    ASSERT_TRUE(canvas.IsAlive());
    EXPECT_EQ(canvas->transform().parent(), nullptr) << "the label left the helper's hierarchy";
    StepSeconds(0.5);
    ASSERT_NE(StateIs<Modules::StackWorker::SWorkerCollect>(*helper), nullptr);
    EXPECT_TRUE(source.IsUsed());
    EXPECT_GT(helper->Weight(), 0.0f);
    // 0.5 + 0.55 = 1.05, just past the work time. The lock on the source is freed now, while the
    // carried items stay on the stack until the helper is removed.
    StepSeconds(0.55);
    EXPECT_FALSE(source.IsUsed()) << "released at once";
    // Counted before the removal, so that a rise can only come from the helper's own load.
    const size_t idleBefore = IdleItems();
    EXPECT_GT(helper->Weight(), 0.0f);
    StepSeconds(2.05);
    EXPECT_EQ(Helper(), nullptr);
    EXPECT_FALSE(canvas.IsAlive());
    EXPECT_GT(IdleItems(), idleBefore) << "the carried burgers went back to their pool";
}

// The launch counter tells whether an offer was made: it stays at 0 without an authored popup or
// with the product owned, and goes to 1 when the offer is shown.
TEST_F(HelperTest, TheSuperWorkerOfferFollowsADespawnUnlessTheProductIsOwnedOrNotAuthored) {
    auto product = std::make_unique<ProductDefinition>();
    auto popupData = std::make_unique<PurchasePopupDataContainer>();
    popupData->data.Definition = product.get();
    auto& popup = Create("Popup").AddComponent<UiPurchasesPopup>();
    popup._showPopupChanceType = static_cast<ShowPopupChanceType>(2);  // never by chance: only the first offer shows
    service->_workDuration = {1, 1};
    struct Case {
        const char* name;
        bool authored;
        bool owned;
        int counter;
    };
    for (const Case& c : {Case{"not authored", false, false, 0}, Case{"owned", true, true, 0},
                          Case{"offered", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        service->_superWorkerPopup = c.authored ? popupData.get() : nullptr;
        product->Active.SetValue(c.owned);
        launchCounter->SetProgress(0, false);
        popup.Visible.SetValue(false);
        action->InCooldown.SetValue(false);
        service->SpawnHelper(Offer());
        ASSERT_NE(Helper(), nullptr);
        // One second of work and two of despawn, then 2.1 more for the offer to appear.
        StepSeconds(1 + 2 + 2.1);
        EXPECT_EQ(Helper(), nullptr);
        EXPECT_EQ(launchCounter->Progress.Value(), c.counter);
        EXPECT_EQ(popup.Visible.Value(), c.counter == 1) << "shown at once the first time";
        // Forgets the stored cooldown and resets the action, so the next case can invite again.
        engine().preferences().DeleteAll();
        action->Reset.Emit();
        Step();
    }
    // product and popupData are locals that end with this body, before the fixture's destructor
    // runs. The objects pointing to them must therefore go now.
    engine().DestroyAll();
}

TEST_F(HelperTest, TheDespawnEndsWithTheServiceAndAStackWithoutATableGetsNothingWritten) {
    service->SpawnHelper(Offer());
    // Work has ended, and the 2 second wait before the removal has just begun.
    StepSeconds(30.1);
    engine::Ref<HelperPlayerModel> helper = service->CurrentHelper.Value();
    ASSERT_TRUE(helper.IsAlive());
    // The wait belongs to the service. Three seconds later it would have been over, yet the helper
    // still stands.
    engine().Destroy(&service->gameObject());
    StepSeconds(3);
    EXPECT_TRUE(helper.IsAlive()) << "the despawn's wait ended with the service";
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);

    engine::GameObject& go = Create("Bare helper");
    worker_test::VMStack& stack = MakeStack();
    // Without a node the stack has no capacity table, so the offer's 7 has nowhere to go. The
    // nickname must be applied all the same.
    stack.channelCapacity.node = nullptr;
    stack.transform().SetParent(&go.transform(), true);
    auto& bare = go.AddComponent<HelperPlayerModel>();
    bare.Data.SetValue(Offer(7));
    EXPECT_EQ(bare.Nickname.Value(), "Mika");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no capacity table"), 1) << "one warning, for the first record";
}

TEST(NicknamesPoolTest, DrawsDistinctNamesOnceEachAndAllOfAShortList) {
    engine::EngineOptions options;
    // A plain test without a fixture, so it starts an engine of its own.
    engine::Engine e(options);
    NicknameDatabase db;
    db._nicknames = {"Ada", "Bo", "Cy"};
    NicknamesPool pool(&db, 4);
    pool.Generate(1);
    EXPECT_FALSE(pool.Get().empty());
    EXPECT_TRUE(pool.Get().empty()) << "the second Get after Generate(1) returns none";
    // Asking for 5 out of 3 names gives each name once and no repeats to fill up.
    pool.Generate(5);
    std::vector<std::string> names;
    // An empty name means that the pool is used up, which ends the loop.
    for (std::string n = pool.Get(); !n.empty(); n = pool.Get()) names.push_back(n);
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("Ada", "Bo", "Cy"));
    db._useFlags = false;
    EXPECT_EQ(pool.GetRandomFlag(), "");
    db._useFlags = true;
    // The maximum itself is never drawn, so 1 leaves index 0 as the only flag and the result is
    // fixed.
    db._maxFlagIndex = 1;
    EXPECT_EQ(pool.GetRandomFlag(), "  <sprite=0>");
}

TEST(HelperCooldownTextTest, CountsTotalMinutesAndWholeSeconds) {
    // 3725 = 62 * 60 + 5, and there is no hour part. 59.9 is cut to 59 rather than rounded up to a
    // minute, and seconds below 10 get a leading zero.
    const std::vector<std::pair<float, std::string>> cases = {
        {3725.0f, "62:05"}, {59.9f, "0:59"}, {300.0f, "5:00"}, {0.0f, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HelperPlayerTrigger::FormatCooldown(seconds), text) << seconds;
}

// Adds the helper window with four slots and an advert service that pays on demand. Making the
// window visible draws the offers, and a click on a slot leads through the presenter to the
// service of the base fixture.
class HelperWindowTest : public HelperTest {
protected:
    HelperWindowTest() {
        engine::GameObject& go = Create("HelperWindow");
        go.SetActive(false);
        window = &go.AddComponent<UiHelperPlayerWindowModel>();
        auto& view = go.AddComponent<UiHelperPlayerWindowView>();
        auto& presenter = go.AddComponent<UiHelperPlayerWindowPresenter>();
        windowPresenter = &presenter;
        database = std::make_unique<NicknameDatabase>();
        database->_nicknames = {"Ada", "Bo", "Cy", "Dee", "Eli", "Fay"};
        presenter._nicknameDatabase = database.get();
        presenter._model = window;
        presenter._view = &view;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& slot = Create("Slot");
            // As a child of the inactive window, the slot stays off until its model and view are
            // set and the window is switched on.
            slot.transform().SetParent(&go.transform(), false);
            auto& display = slot.AddComponent<UiHelperPlayerDisplay>();
            auto& slotView = slot.AddComponent<UiHelperPlayerDisplayView>();
            slotView._nicknameOutput = &slot.AddComponent<engine::Text>();
            slotView._capacityProgressBar = &Create("Capacity").AddComponent<UiProgressBar>();
            slotView._speedProgressBar = &Create("Speed").AddComponent<UiProgressBar>();
            auto& slotPresenter = slot.AddComponent<UiHelperPlayerDisplayPresenter>();
            // Each slot has its own advert placement, Helper_0 to Helper_3, which shows later
            // which slot was pressed.
            slotPresenter._placementId = "Helper_" + std::to_string(i);
            slotPresenter._model = &display;
            slotPresenter._view = &slotView;
            view._playerDisplays.emplace_back(&display);
            displays.push_back(&display);
            views.push_back(&slotView);
        }
        go.SetActive(true);
        rewarded = &Create("Rewarded").AddComponent<HeldRewarded>();
        Step();
    }

    std::unique_ptr<NicknameDatabase> database;
    UiHelperPlayerWindowModel* window = nullptr;
    UiHelperPlayerWindowPresenter* windowPresenter = nullptr;
    // Both lists are filled slot by slot, so the same index means the same slot in each.
    std::vector<UiHelperPlayerDisplay*> displays;
    std::vector<UiHelperPlayerDisplayView*> views;
    HeldRewarded* rewarded = nullptr;
};

// With 3 kinds the fourth slot stays hidden. With 5 all four are filled, and the fifth offer
// exists without a slot or a name.
TEST_F(HelperWindowTest, EachOpeningDrawsOneOfferPerKindIntoTheSlots) {
    for (int kinds : {3, 5}) {
        SCOPED_TRACE(kinds);
        service->_helpersSettings.clear();
        for (int i = 0; i < kinds; ++i) service->_helpersSettings.push_back(Kind(2 + i));
        // The offers are there as soon as the value changes; no frame is needed.
        window->Visible.SetValue(true);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(displays[static_cast<size_t>(i)]->Visible.Value(), i < kinds) << i;
            if (i < kinds) {
                EXPECT_FALSE(displays[static_cast<size_t>(i)]->Data.Value().Nickname.empty());
                // Kind i was given capacity 2 + i, so this proves that slot i shows kind i.
                EXPECT_EQ(displays[static_cast<size_t>(i)]->Data.Value().Capacity, 2 + i);
            }
        }
        ASSERT_EQ(windowPresenter->Offers().size(), static_cast<size_t>(kinds));
        if (kinds == 5) {
            EXPECT_TRUE(windowPresenter->Offers()[4].Nickname.empty()) << "four names are drawn";
        }
        window->Close.Emit();
        EXPECT_FALSE(window->Visible.Value());
    }
}

TEST_F(HelperWindowTest, BarsShowCapacityAndSpeedOverTheirScales) {
    // Setting the data is enough to fill the bars, even while the window is closed: 7 of 10 gives
    // 0.7, and a speed of 3.8 shows as 3.
    displays[0]->Data.SetValue(HelperPlayerData(nullptr, "Ada", 7, 10, 3.8f, 10.0f));
    UiProgressBar& capacity = *views[0]->_capacityProgressBar;
    UiProgressBar& speed = *views[0]->_speedProgressBar;
    EXPECT_EQ(capacity.Current.Value(), 7);
    EXPECT_EQ(capacity.Max.Value(), 10);
    EXPECT_FLOAT_EQ(capacity.FillAmount.Value(), 0.7f);
    EXPECT_EQ(speed.Current.Value(), 3) << "rounded down";
    EXPECT_EQ(speed.Max.Value(), 10);
    EXPECT_EQ(views[0]->_nicknameOutput->text, "Ada");
    // Both maxima are 0, where a plain division would not give a usable fill.
    displays[0]->Data.SetValue(HelperPlayerData(nullptr, "Bo", 3, 0, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(capacity.FillAmount.Value(), 0.0f) << "a maximum of 0 fills nothing";
    EXPECT_FLOAT_EQ(speed.FillAmount.Value(), 0.0f);
}

TEST_F(HelperWindowTest, ChoosingSpawnsAndClosesAndChoosingWhenNoSpawnIsPossibleStillCloses) {
    window->Visible.SetValue(true);
    displays[0]->Clicked.Emit();
    EXPECT_NE(Helper(), nullptr);
    EXPECT_FALSE(window->Visible.Value());
    // The window can be opened again while a helper works; it is the spawn that is refused, not
    // the opening.
    window->Visible.SetValue(true);
    displays[1]->Clicked.Emit();
    EXPECT_EQ(totalCounter->Progress.Value(), 1) << "a helper works: nothing more spawns";
    EXPECT_FALSE(window->Visible.Value());
}

TEST_F(HelperWindowTest, ARewardedSlotSpawnsOnlyWhenPaidAndOnlyOnce) {
    window->Visible.SetValue(true);
    // A copy, because opening the window again puts fresh offers into the same slot.
    const HelperPlayerData shown = displays[2]->Data.Value();
    displays[2]->ClickedRv.Emit();
    EXPECT_THAT(rewarded->placements, ::testing::ElementsAre("Helper_2"));
    EXPECT_EQ(Helper(), nullptr) << "closed without reward: nothing";
    EXPECT_TRUE(window->Visible.Value()) << "and the window stays open";

    // Reopened (fresh offers drawn), then the earlier advert pays twice.
    window->Visible.SetValue(false);
    window->Visible.SetValue(true);
    // The callback comes from the press before the reopening, so it has to carry the offer of that
    // moment and not read the slot now.
    rewarded->held("impression");
    // The second reward meets a helper already at work and must not count another invitation.
    rewarded->held("impression");
    ASSERT_NE(Helper(), nullptr);
    EXPECT_EQ(Helper()->Data.Value(), shown) << "the offer shown when pressed";
    EXPECT_EQ(totalCounter->Progress.Value(), 1) << "one helper for a double reward";
    EXPECT_FALSE(window->Visible.Value());
}

// Three entries are tried: a worker, the player during the cooldown, and the player after it. Only
// the last may open the window.
TEST_F(HelperWindowTest, TheZoneOpensTheWindowForThePlayerOnlyAndNotDuringTheCooldown) {
    engine::GameObject& zoneGo = Create("Zone");
    zoneGo.SetActive(false);
    auto& zone = zoneGo.AddComponent<HelperPlayerTrigger>();
    zone._service = service;
    zone._node = helperNode;
    zoneGo.SetActive(true);
    int entered = 0;
    zone.PlayerEnter.AddListener(engine::Listener<void()>::Fn([&] { ++entered; }));

    engine::GameObject& workerGo = Create("Worker");
    auto& workerInvoker = workerGo.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
    // This object has an invoker but no ModelPlayer, so the zone does not take it for the player.
    workerGo.AddComponent<Modules::StackWorker::VMStackWorker>();
    zone.ChannelTrigger.Emit({nullptr, &workerInvoker, Modules::TriggerSystem::TriggerState::Enter});
    EXPECT_EQ(entered, 0) << "a worker opens nothing and emits nothing";
    EXPECT_FALSE(window->Visible.Value());

    engine::GameObject& playerGo = Create("Player");
    playerGo.SetActive(false);
    playerGo.AddComponent<Modules::Player::ModelPlayer>();
    auto& playerInvoker = playerGo.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
    playerGo.SetActive(true);
    action->InCooldown.SetValue(true);
    zone.ChannelTrigger.Emit({nullptr, &playerInvoker, Modules::TriggerSystem::TriggerState::Enter});
    // The cooldown holds back only the window; the entry is still reported and remembered.
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(zone.IsPlayerInTrigger.Value());
    EXPECT_FALSE(window->Visible.Value()) << "resting: no window";
    // The player has to leave first, so that the next Enter is a new arrival after the cooldown.
    zone.ChannelTrigger.Emit({nullptr, &playerInvoker, Modules::TriggerSystem::TriggerState::Exit});
    EXPECT_FALSE(zone.IsPlayerInTrigger.Value());
    action->InCooldown.SetValue(false);
    zone.ChannelTrigger.Emit({nullptr, &playerInvoker, Modules::TriggerSystem::TriggerState::Enter});
    EXPECT_TRUE(window->Visible.Value());
    // The text follows the tick alone, even though the cooldown flag is off here.
    action->CooldownTick.Emit(3725.0f);
    EXPECT_EQ(zone.CooldownText.Value(), "62:05");
}

}  // namespace
}  // namespace helper_test
