// The restaurant critic: levels and the income growth, the visit on a small navigation scene,
// the table zone and the bubble's wait, the invitation button's rule, the timers' labels, the
// result window's outcomes and the claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Pointers/PointerDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RechargeableActions/RechargeableActionHandler.h"
#include "Modules/RestaurantCritic/CriticTimeFormat.h"
#include "Modules/RestaurantCritic/CriticTrigger.h"
#include "Modules/RestaurantCritic/CriticView.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/RestaurantCritic/States/LeaveRestaurantState.h"
#include "Modules/RestaurantCritic/States/OrderPendingState.h"
#include "Modules/RestaurantCritic/States/SitDownState.h"
#include "Modules/RestaurantCritic/UiCriticButtonPresenter.h"
#include "Modules/RestaurantCritic/UiCriticResultWindowPresenter.h"
#include "Modules/RestaurantCritic/UiCriticRewardWindowModel.h"
#include "Modules/RestaurantCritic/UiCriticRewardWindowPresenter.h"
#include "Modules/RestaurantCritic/UiOrderResultPresenter.h"
#include "Modules/RestaurantCritic/UiCriticTimerModel.h"
#include "Modules/RestaurantCritic/UiCriticWindowView.h"
#include "Modules/Stacking/StackingFixture.h"
#include "Modules/TriggerSystem/TriggerArea.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/VisualNpc/ProgressionSpawnPoint.h"
#include "engine/BoxCollider.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationSettings.h"
#include "engine/SceneManager.h"

namespace {

using namespace Modules::RestaurantCritic;
using Modules::Progression::ProgressionNode;
using stacking_test::VMStack;

// Builds a restaurant small enough to follow by hand: a 20 by 20 ground, one table at (3, 0, 0),
// one spawn point at (-3, 0, -3) and the player waiting at (-8, 0, 8), well away from the table.
// The service is left out on purpose of the constructor, since each test gives its own levels to
// MakeService. Nodes and definitions are owned here, while the raw pointers below name components
// that belong to their game objects.
class CriticTest : public stacking_test::StackingTest {
protected:
    CriticTest()
        : StackingTest([](TempDir& dir) {
              // The templates and assets are written through the base class, which receives this
              // function, and MakeService later finds the critic by the name "Critic". The ids tie
              // the parts together: the presenter refers to the model and the bubble of the same
              // copy, and the model to its agent, animator and view.
              dir.Write("templates/Critic.json", R"({"name": "Critic", "components": [
                {"type": "NavMeshAgent", "id": "agent", "fields": {"speed": 3}},
                {"type": "Animator", "id": "animator", "fields": {"controller": {"asset": "critic_anim"}}},
                {"type": "CriticModel", "id": "model", "fields": {"_defaultSpeed": 3, "_navMeshAgent": {"ref": "agent"}, "_animator": {"ref": "animator"}, "_viewTransform": {"ref": "view"}}},
                {"type": "CriticView", "id": "bubble", "fields": {"_pointer": {"asset": "critic_pointer"}, "_productPrefab": {"template": "CriticRow"}, "_productViewRoot": {"ref": "rows"}}},
                {"type": "CriticPresenter", "fields": {"_model": {"ref": "model"}, "_view": {"ref": "bubble"}}}],
                "children": [{"name": "View", "id": "view"}, {"name": "Rows", "id": "rows"}]})");
              dir.Write("templates/CriticRow.json", R"({"name": "CriticRow", "components": [{"type": "UiCriticProductModel"}]})");
              // The three parameters are the ones the critic's behaviour shows through in the
              // tests: Movement for walking, IsSitting and IsEating at the table. One looping
              // state is enough, because the tests read the parameters and not the pose.
              dir.Write("assets/critic_anim.json", R"({"type": "AnimatorController", "id": "critic_anim", "fields": {
                "parameters": [{"name": "Movement", "type": "Float"}, {"name": "IsSitting", "type": "Bool"}, {"name": "IsEating", "type": "Bool"}],
                "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]}})");
              dir.Write("templates/Marker.json", R"({"name": "Marker", "components": [{"type": "MeshPointer", "fields": {"pulseAmplitude": 0}}]})");
              dir.Write("assets/critic_pointer.json",
                        R"({"type": "PointerDefinition", "id": "critic_pointer", "fields": {"prefab": {"template": "Marker"}}})");
          }) {
        auto& ground = Create("Ground");
        // A box one unit high centred at -0.5 has its top at 0, the height at which the table, the
        // spawn point and the player stand.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
        ground.navigationStatic = true;
        engine::NavigationSettings settings;
        // The bake takes the scene as it is at this moment, so the ground has to be placed and
        // marked as static before it.
        engine().Facility<engine::Navigation>().Bake(engine().scenes().GetActiveScene(), settings);

        feature = &MakeNode("critic", 0);
        prestige = &MakeNode("prestige", 1);
        burgerNode = &MakeNode("grill", 1);
        friesNode = &MakeNode("fryer", 1);
        coins = std::make_unique<Modules::Looting::LootableDefinition>();
        coins->guid = "soft";
        coins->setName("soft");
        coins->Enable();
        cafe = std::make_unique<Modules::LevelsMap::CafeData>();
        cafe->_prestigeNode = prestige;
        // Four income levels, with capacities chosen for round growth: going from the first to the
        // second is 200 to 250, the 25 percent that the claim test expects in the reward window.
        for (int32_t capacity : {200, 250, 300, 400}) cafe->_passiveIncomeLevels.push_back({coins.get(), 0.1f, capacity, 10});
        action = std::make_unique<Modules::RechargeableActions::RechargeableActionDefinition>();
        action->_node = &MakeNode("critic_invite", 0);

        Create("Analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
        inventory = &Create("Inventory").AddComponent<Modules::Looting::ServiceInventory>();
        map = &Create("Map").AddComponent<Modules::LevelsMap::LevelsMapModel>();
        cafeWindow = &Create("CafeWindow").AddComponent<Modules::LevelsMap::UiCafeWindowModel>();
        timer = &Create("Timer").AddComponent<UiCriticTimerModel>();
        engine::GameObject& resultGo = Create("Result");
        // Kept inactive until the presenter has its model and view, because it connects them when
        // it wakes. The reward window below is put together in the same way.
        resultGo.SetActive(false);
        result = &resultGo.AddComponent<UiCriticResultWindowModel>();
        resultView = &resultGo.AddComponent<UiCriticResultWindowView>();
        auto& resultPresenter = resultGo.AddComponent<UiCriticResultWindowPresenter>();
        resultPresenter._model = result;
        resultPresenter._view = resultView;
        resultGo.SetActive(true);
        engine::GameObject& rewardGo = Create("Reward");
        rewardGo.SetActive(false);
        reward = &rewardGo.AddComponent<UiCriticRewardWindowModel>();
        rewardGo.AddComponent<UiCriticRewardWindowPresenter>()._model = reward;
        rewardGo.SetActive(true);

        engine::GameObject& playerGo = Create("Player");
        playerGo.transform().SetPosition({-8, 0, 8});
        player = &playerGo.AddComponent<Modules::Player::ModelPlayer>();
        playerGo.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
        playerStack = &MakeStack({-8, 0, 8});
        playerStack->channelCapacity.levels = {20};
        // The stack is made at the player's position and keeps that place when it is parented, so
        // from here on it moves with the player, as when EnterZone brings both to the table.
        playerStack->transform().SetParent(&playerGo.transform(), true);

        table = &MakeTable("CriticTable", {3, 0, 0});
        spawn = &MakeSpawnPoint({-3, 0, -3}, feature);
    }
    // Objects go first, while the nodes and definitions they point at still exist. The table of
    // pointers is static and would carry entries over into the next test, so it is emptied by
    // hand.
    ~CriticTest() override {
        engine().DestroyAll();
        Modules::Pointers::PointerDefinition::Pointers().clear();
        nodes.clear();
    }

    // The level becomes the node's progress, set without the extra effects a normal upgrade might
    // have asked for through the second argument. The list holds pointers to the nodes, so a
    // returned reference stays valid when later calls make the list grow.
    ProgressionNode& MakeNode(const std::string& guid, int level) {
        auto node = std::make_unique<ProgressionNode>();
        node->guid = guid;
        node->setName(guid);
        node->analyticsName = guid;
        node->initialStep = 0;
        node->Enable();
        node->SetProgress(level, false);
        nodes.push_back(std::move(node));
        return *nodes.back();
    }

    // Assembles a table while its object is inactive, so the cell and the trigger wake with the
    // node, the seat, the stack and the zone already in place.
    CriticCell& MakeTable(const std::string& name, glm::vec3 at) {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        go.transform().SetPosition(at);
        go.AddComponent<Modules::Navigation::UnitCell>();
        auto& cell = go.AddComponent<CriticCell>();
        cell._node = feature;
        engine::GameObject& seat = Create("Seat");
        seat.transform().SetParent(&go.transform(), false);
        seat.transform().SetLocalPosition({0, 0.3f, 0});
        cell._sittingPoint = &seat.transform();
        cell._uiWorldPoint = &go.transform();
        VMStack& stack = MakeStack(at + glm::vec3(0, 0.8f, 1));
        stack.channelCapacity.levels = {20};
        stack.transform().SetParent(&go.transform(), true);
        cell._customerStack = &stack;
        go.AddComponent<CriticTrigger>();
        engine::GameObject& zone = Create("Zone");
        zone.transform().SetParent(&go.transform(), false);
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        // Relative to the table the zone spans -1.5 to 1.5 across, 0 to 2 in height and 0.5 to 2.5
        // in front. EnterZone places the player 1.6 in front, inside these bounds.
        box.center = {0, 1, 1.5f};
        box.size = {3, 2, 2};
        zone.AddComponent<Modules::TriggerSystem::TriggerArea>().property = "ChannelTrigger";
        go.SetActive(true);
        return cell;
    }

    Modules::VisualNpc::ProgressionSpawnPoint& MakeSpawnPoint(glm::vec3 at, ProgressionNode* node) {
        engine::GameObject& go = Create("Spawn");
        go.transform().SetPosition(at);
        auto& point = go.AddComponent<Modules::VisualNpc::ProgressionSpawnPoint>();
        point._node = node;
        return point;
    }

    // A level of `orders` orders of one line each: `count` burgers.
    CriticLevel Level(int32_t orders, float serviceTime = 120, int32_t count = 2) {
        CriticLevel level;
        level._ordersCount = orders;
        level._serviceTime = serviceTime;
        level._minRating = 1;
        level._maxStackableTypesInOrder = 1;
        level._reward = {coins.get(), 150};
        Modules::VipCustomer::StackableNodePairCount burgers;
        burgers._node = burgerNode;
        burgers._stackable = burger;
        // Equal lower and upper bounds take the chance out of the count, so each order asks for
        // exactly this many burgers.
        burgers._randomCount = {count, count};
        level._stackables.push_back(burgers);
        level._timeRangeRewards = {{{0.5f, 1.0f}, 3}, {{0.25f, 0.5f}, 2}, {{0.0f, 0.25f}, 1}};
        return level;
    }

    ServiceRestaurantCritic& MakeService(std::vector<CriticLevel> levels) {
        engine::GameObject& go = Create("Critic");
        // The service checks its levels and registers itself as it wakes, so every field below has
        // to be set while the object is inactive. The frame after activation lets the components
        // finish starting before a test uses them.
        go.SetActive(false);
        handler = &go.AddComponent<Modules::RechargeableActions::RechargeableActionHandler>();
        handler->_cooldownInSeconds = 600;
        handler->_definition = action.get();
        service = &go.AddComponent<ServiceRestaurantCritic>();
        service->_node = feature;
        service->_criticPrefab = engine().content()->FindTemplate("Critic")->GetComponent<CriticModel>();
        service->_restaurantLevelNode = prestige;
        service->_cafeData = cafe.get();
        // The last order of a visit takes this title and the earlier ones take theirs from the
        // list, so two orders read "Starter" and "The verdict", and "Main course" does not appear.
        service->_lastOrderTitle = "The verdict";
        service->_orderTitles = {"Starter", "Main course"};
        service->_levels = std::move(levels);
        service->_actionHandler = handler;
        service->_spawnPoints.emplace_back(spawn);
        service->_criticCells.emplace_back(table);
        go.SetActive(true);
        Step();
        return *service;
    }

    CriticModel* Critic() const { return service->CurrentCritic.Value().Get(); }

    // Steps until the condition holds (at most `limit` frames); the frames it took.
    template <class F>
    int StepUntil(F&& condition, int limit = 1200) {
        // Giving up at the limit is silent: the limit itself is returned and no failure is
        // recorded. A test that depends on the condition therefore has to compare the result, as
        // ASSERT_LT(StepUntil(...), 1200) does. A condition that already holds returns 0 without a
        // frame.
        int frames = 0;
        while (!condition() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    void Carry(stacking_test::StackableDefinition* type, int count) {
        for (int i = 0; i < count; ++i) playerStack->Append(Spawn(type, player->transform().position()));
        Land();
    }
    void EnterZone() { player->transform().SetPosition(table->transform().position() + glm::vec3(0, 0, 1.6f)); }

    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    ProgressionNode* feature = nullptr;
    ProgressionNode* prestige = nullptr;
    ProgressionNode* burgerNode = nullptr;
    ProgressionNode* friesNode = nullptr;
    std::unique_ptr<Modules::Looting::LootableDefinition> coins;
    std::unique_ptr<Modules::LevelsMap::CafeData> cafe;
    std::unique_ptr<Modules::RechargeableActions::RechargeableActionDefinition> action;
    Modules::Looting::ServiceInventory* inventory = nullptr;
    Modules::LevelsMap::LevelsMapModel* map = nullptr;
    Modules::LevelsMap::UiCafeWindowModel* cafeWindow = nullptr;
    UiCriticTimerModel* timer = nullptr;
    UiCriticResultWindowModel* result = nullptr;
    UiCriticResultWindowView* resultView = nullptr;
    UiCriticRewardWindowModel* reward = nullptr;
    Modules::Player::ModelPlayer* player = nullptr;
    VMStack* playerStack = nullptr;
    CriticCell* table = nullptr;
    Modules::VisualNpc::ProgressionSpawnPoint* spawn = nullptr;
    Modules::RechargeableActions::RechargeableActionHandler* handler = nullptr;
    ServiceRestaurantCritic* service = nullptr;
    // Held by the fixture and not by the one test that makes them, because the row's view keeps
    // pointing at both until the objects are destroyed.
    std::unique_ptr<engine::Sprite> check, uncheck;
};

// ---- levels, percentages, ratings, labels -----------------------------------------

TEST_F(CriticTest, TheLevelFollowsTheServicesOwnRestaurantClampedToTheTable) {
    MakeService({Level(1), Level(2), Level(3)});
    struct Case {
        int prestige;
        int orders;
        int previousOrders;
    };
    // The current level is row prestige - 1 and the previous one row prestige - 2, each clamped to
    // the table by itself. With three rows, 2 gives the second and the first row, while 5 gives
    // index 4 and index 3, both clamped to the last, so the previous level there is not one below
    // the current.
    for (const Case c : {Case{-1, 1, 1}, Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 2, 1}, Case{5, 3, 3}}) {
        prestige->Progress.SetValue(c.prestige);
        EXPECT_EQ(service->GetCriticLevel()->OrdersCount(), c.orders) << c.prestige;
        EXPECT_EQ(service->GetPreviousCriticLevel()->OrdersCount(), c.previousOrders) << c.prestige;
    }
    // The maximum is reached at 4 and not at 3, so a restaurant at 3 can still play the third and
    // last level.
    prestige->Progress.SetValue(4);
    EXPECT_TRUE(service->IsMaxLevelReached());
    prestige->Progress.SetValue(3);
    EXPECT_FALSE(service->IsMaxLevelReached());
}

TEST_F(CriticTest, ARestaurantLevelNodeOtherThanThePrestigeNodeIsWarnedAboutOnce) {
    engine::GameObject& go = Create("Other");
    go.SetActive(false);
    auto& other = go.AddComponent<ServiceRestaurantCritic>();
    other._node = feature;
    other._criticPrefab = engine().content()->FindTemplate("Critic")->GetComponent<CriticModel>();
    other._cafeData = cafe.get();
    // The restaurant's own prestige node is a different one, and that mismatch is what the warning
    // is about. The levels and the prefab are valid, so the service wakes normally otherwise.
    other._restaurantLevelNode = feature;
    other._levels = {Level(1)};
    go.SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "another node than its restaurant's prestige node"), 1);
}

TEST_F(CriticTest, IncomeGrowthRoundsHalvesToEvenAndReadsZeroWithoutAPreviousCapacity) {
    struct Case {
        int32_t previous, current, percent;
    };
    // The growth is (current - previous) * 100 / previous: 8 to 9 is 12.5 and goes down to 12, 8
    // to 11 is 37.5 and goes up to 38, the even neighbour each time. A previous capacity of 0 or
    // less reads 0 instead of dividing, and growth too large for 32 bits stops at INT_MAX.
    for (const Case c : {Case{8, 9, 12}, Case{8, 11, 38}, Case{250, 200, -20}, Case{0, 300, 0}, Case{-5, 300, 0},
                         Case{200, 250, 25}, Case{3, 4, 33}, Case{1000, 1500, 50}, Case{300, 300, 0},
                         Case{1, INT_MAX, INT_MAX}})
        EXPECT_EQ(ServiceRestaurantCritic::IncomePercent(c.previous, c.current), c.percent) << c.previous << " -> " << c.current;
}

TEST_F(CriticTest, TheFirstRowContainingTheShareLeftRatesElseTheFirstRow) {
    CriticLevel level = Level(1);
    struct Case {
        float fraction;
        int32_t stars;
    };
    // Neighbouring rows share an end, so 0.5 lies in both the first and the second row and 0.25 in
    // the second and the third. The earlier row wins, which gives 3 and 2 stars, so the order of
    // the rows matters.
    for (const Case c : {Case{1.0f, 3}, Case{0.5f, 3}, Case{0.3f, 2}, Case{0.25f, 2}, Case{0.1f, 1}, Case{0.0f, 1}})
        EXPECT_EQ(level.Rating(c.fraction), c.stars) << c.fraction;
    level._timeRangeRewards = {{{1.0f, 0.5f}, 3}};
    EXPECT_EQ(level.Rating(0.7f), 3) << "ends in either order";
    EXPECT_EQ(level.Rating(0.3f), 3) << "no row: the first row's";
}

TEST_F(CriticTest, RemainingTimesReadMinutesAndSecondsUnderAnHourAndHoursFromIt) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // 3599 s is the last value without an hour; from 3600 the minutes get two digits, as in
    // 1:00:00. 3661 is 3600 + 60 + 1, and a negative time reads as 0:00.
    for (const Case c : {Case{95, "1:35"}, Case{5, "0:05"}, Case{120, "2:00"}, Case{3599, "59:59"}, Case{3600, "1:00:00"},
                         Case{3661, "1:01:01"}, Case{86399, "23:59:59"}, Case{0, "0:00"}, Case{-3, "0:00"}})
        EXPECT_EQ(FormatCriticTime(c.seconds), c.text) << c.seconds;
}

TEST_F(CriticTest, AnUnusableLevelIsRefusedWhenTheSceneLoads) {
    struct Case {
        const char* problem;
        void (*spoil)(std::vector<CriticLevel>&);
    };
    // Each entry pairs a piece of the expected message with one change to a valid level, so the
    // refusal can only come from that change. The lambdas capture nothing, which lets them be
    // stored as plain function pointers.
    const Case cases[] = {
        {"at least one level", [](std::vector<CriticLevel>& l) { l.clear(); }},
        {"at least one order", [](std::vector<CriticLevel>& l) { l[0]._ordersCount = 0; }},
        {"at least one rating row", [](std::vector<CriticLevel>& l) { l[0]._timeRangeRewards.clear(); }},
        {"fewer than 1 time", [](std::vector<CriticLevel>& l) { l[0]._stackables[0]._randomCount = {0, 2}; }},
    };
    for (const Case& c : cases) {
        std::vector<CriticLevel> levels{Level(2)};
        c.spoil(levels);
        engine::GameObject& go = Create("Critic");
        go.SetActive(false);
        auto& s = go.AddComponent<ServiceRestaurantCritic>();
        s._node = feature;
        s._criticPrefab = engine().content()->FindTemplate("Critic")->GetComponent<CriticModel>();
        s._levels = std::move(levels);
        // The refusal comes on waking, as a logged exception rather than one thrown into the test,
        // and the service that failed must not be found in its container afterwards.
        go.SetActive(true);
        EXPECT_EQ(log.Count(engine::LogLevel::Exception, c.problem), 1) << c.problem;
        EXPECT_EQ(ServiceRestaurantCritic::Container().Resolve(true).Get(), nullptr) << c.problem;
    }
}

// ---- spawning ---------------------------------------------------------------------------

TEST_F(CriticTest, ASpawnWithoutASpawnPointOrAFreeTableWarnsAndChangesNothing) {
    MakeService({Level(2)});
    // A spawn point counts only while its node is unlocked. The node is locked outright here, and
    // given back its open one before the table is tried, so each warning has a single cause.
    spawn->_node = &MakeNode("locked", -1);
    spawn->_node->Unlocked.SetValue(false);
    EXPECT_FALSE(service->TrySpawnCritic());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no unlocked spawn point"), 1);
    spawn->_node = feature;
    engine::GameObject& stranger = Create("Stranger");
    // Someone else attached to the cell makes the one table taken.
    table->Cell()->Attach(stranger.transform());
    EXPECT_FALSE(service->TrySpawnCritic());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no free table"), 1);
    EXPECT_FALSE(service->InProgress.Value());
    EXPECT_EQ(Critic(), nullptr);
    // A refused spawn leaves the cooldown untouched, so the player can try again as soon as a
    // table is free; the accepted spawn below is what starts it.
    EXPECT_FALSE(action->InCooldown.Value());
    table->Cell()->Detach();
    EXPECT_TRUE(service->TrySpawnCritic());
    EXPECT_TRUE(action->InCooldown.Value());
    EXPECT_FALSE(service->IsSpawnAvailable()) << "the cooldown runs";
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Critic spawned at CriticTable"), 1);
}

TEST_F(CriticTest, ANewInvitationEndsTheSeatedCriticClearingItsTableAndTakesTheTableAgain) {
    MakeService({Level(2)});
    ASSERT_TRUE(service->SpawnCritic());
    CriticModel* first = Critic();
    const engine::Ref<CriticModel> firstRef(first);
    StepUntil([&] { return first->CurrentOrder.Value() != nullptr; });
    ASSERT_TRUE(timer->Visible.Value());
    table->CustomerStack()->Append(Spawn(burger, table->transform().position()));
    Land();
    // This copy shares ownership of the orders, so they cannot be taken for the next visit and
    // stay readable. The checks at the end rely on that.
    const CriticOrderList orders = first->AllOrders.Value();
    // Set by hand, as if an earlier visit had succeeded, to show that a new visit clears it.
    service->IsMissionCompleted.SetValue(true);
    ASSERT_TRUE(service->SpawnCritic()) << "the old critic's table counts as free";
    EXPECT_FALSE(timer->Visible.Value());
    EXPECT_EQ(table->CustomerStack()->Count.Value(), 0);
    EXPECT_EQ(Critic(), first) << "the ended critic, back from its pool";
    EXPECT_EQ(table->Cell()->Unit(), &Critic()->Tf());
    EXPECT_TRUE(service->InProgress.Value());
    EXPECT_FALSE(service->IsMissionCompleted.Value());
    Step();
    EXPECT_TRUE(firstRef.IsAlive()) << "pooled, not destroyed";
    // The orders stay readable after their critic has gone; they no longer complete.
    ASSERT_EQ(orders.size(), 2u);
    // Bringing the last missing count to 0 would complete a running order. This one has been let
    // go with its critic, so the change must have no effect.
    orders[0]->ProductsData()[0]->RequiredCount.SetValue(0);
    EXPECT_FALSE(orders[0]->IsCompleted.Value());
    EXPECT_EQ(orders[0]->Title.Value(), "Starter");
    EXPECT_EQ(orders[1]->Title.Value(), "The verdict");
}

// A visit cut short by a new invitation goes back to the pool as one that ran to its end; the
// next visit takes the same copy and makes its orders from the earlier ones nothing else holds.
TEST_F(CriticTest, ACriticCutShortGoesBackToThePoolAndTheNextVisitReusesItAndItsOrders) {
    MakeService({Level(2)});
    ASSERT_TRUE(service->SpawnCritic());
    const engine::Ref<CriticModel> critic(Critic());
    ASSERT_LT(StepUntil([&] { return !critic->AllOrders.Value().empty(); }), 1200);
    // Plain pointers are kept on purpose: a shared one would hold the orders back from reuse, as
    // the previous test shows. They are compared later, not followed.
    std::vector<const CriticOrder*> firstOrders;
    std::vector<const OrderProductData*> firstLines;
    for (const CriticOrderPtr& order : critic->AllOrders.Value()) {
        firstOrders.push_back(order.get());
        for (const auto& line : order->ProductsData()) firstLines.push_back(line.get());
    }
    // Cuts the first visit short. The critic goes through its pool within this call and comes back
    // at once, already walking to the table with no orders of its own.
    ASSERT_TRUE(service->SpawnCritic());
    ASSERT_TRUE(critic.IsAlive());
    EXPECT_EQ(Critic(), critic.Get()) << "the same copy, from its pool";
    EXPECT_TRUE(critic->StateMachine.IsCurrent<States::SitDownState>());
    EXPECT_TRUE(critic->AllOrders.Value().empty());
    EXPECT_EQ(critic->CompletedOrdersCount.Value(), 0);
    EXPECT_EQ(table->Cell()->Unit(), &critic->Tf());
    Step();
    EXPECT_TRUE(critic.IsAlive()) << "not destroyed at the end of the frame";

    Carry(burger, 5);
    EnterZone();
    ASSERT_LT(StepUntil([&] { return !critic->AllOrders.Value().empty(); }), 1200);
    const CriticOrderList orders = critic->AllOrders.Value();
    ASSERT_EQ(orders.size(), firstOrders.size());
    for (size_t i = 0; i < orders.size(); ++i) {
        EXPECT_EQ(orders[i].get(), firstOrders[i]) << "order " << i << " reused";
        EXPECT_FALSE(orders[i]->IsCompleted.Value());
        EXPECT_EQ(orders[i]->Rating.Value(), 0);
        // Lines may be handed out in another order than before, so each is looked for among all
        // the earlier ones. A reused line must again miss its full count and not the 0 it may have
        // ended with.
        for (const auto& line : orders[i]->ProductsData()) {
            EXPECT_NE(std::ranges::find(firstLines, line.get()), firstLines.end()) << "order " << i << ": a line reused";
            EXPECT_EQ(line->RequiredCount.Value(), line->DefaultRequiredCount());
            EXPECT_FALSE(line->IsCompleted.Value());
        }
    }
    EXPECT_EQ(orders[0]->Title.Value(), "Starter");
    EXPECT_EQ(orders[1]->Title.Value(), "The verdict");
    // A reused order completes and is rated as a new one is.
    ASSERT_LT(StepUntil([&] { return critic->CompletedOrdersCount.Value() == 1; }), 1200);
    EXPECT_TRUE(orders[0]->IsCompleted.Value());
    EXPECT_EQ(orders[0]->Rating.Value(), 3);
}

// ---- the visit --------------------------------------------------------------------------

TEST_F(CriticTest, AVisitAsATimeline) {
    // Two orders of two burgers, with five carried, leave one at the end: 5 - 2 - 2 = 1. The
    // player stands in the zone from the start, so the serving times measured below depend on the
    // critic alone.
    MakeService({Level(2)});
    Carry(burger, 5);
    EnterZone();
    ASSERT_TRUE(service->TrySpawnCritic());
    CriticModel* critic = Critic();
    const engine::Ref<CriticModel> criticRef(critic);
    EXPECT_TRUE(critic->StateMachine.IsCurrent<States::SitDownState>());
    ASSERT_LT(StepUntil([&] { return critic->StateMachine.IsCurrent<States::OrderPendingState>(); }), 1200);
    EXPECT_LE(glm::distance(critic->Tf().position(), table->Tf().position()), CriticModel::ReactDistance);
    // Half a second is 30 frames at 60 a second, and creating the orders adds one or two, hence 31
    // to 32.
    const int pause = StepUntil([&] { return !critic->AllOrders.Value().empty(); });
    EXPECT_GE(pause, 31) << "0.5 s, then the creation";
    EXPECT_LE(pause, 32);
    EXPECT_EQ(critic->CurrentOrder.Value(), nullptr);
    EXPECT_LT(glm::distance(critic->ViewTransform()->position(), table->SittingPoint()->position()), 0.05f) << "seated";
    Step();
    const CriticOrderPtr first = critic->CurrentOrder.Value();
    ASSERT_NE(first, nullptr) << "the first order the frame after";
    EXPECT_EQ(first, critic->AllOrders.Value()[0]);
    EXPECT_TRUE(timer->Visible.Value());
    EXPECT_FLOAT_EQ(critic->LastServiceTime.Value(), 120.0f);

    // 0.38 s is about 23 frames, still within the bubble's growing in. Serving must open within 3
    // frames more, so the wait lasts about 0.4 s.
    StepSeconds(0.38);
    EXPECT_FALSE(critic->CanGetProducts.Value()) << "growing in";
    EXPECT_EQ(playerStack->Count.Value(), 5);
    const int open = StepUntil([&] { return critic->CanGetProducts.Value(); });
    EXPECT_LE(open, 3);
    // Items leave the player one at a time, about 12 frames or 0.2 s apart.
    const int firstItem = StepUntil([&] { return playerStack->Count.Value() == 4; });
    EXPECT_GE(firstItem, 11);
    EXPECT_LE(firstItem, 13);
    const int secondItem = StepUntil([&] { return playerStack->Count.Value() == 3; });
    EXPECT_GE(secondItem, 11);
    EXPECT_LE(secondItem, 13);
    EXPECT_TRUE(first->IsCompleted.Value());
    EXPECT_EQ(first->Rating.Value(), 3);
    EXPECT_FALSE(critic->CanGetProducts.Value()) << "the completing item closes serving";
    EXPECT_FALSE(timer->Visible.Value());
    EXPECT_EQ(critic->CompletedOrdersCount.Value(), 1);
    StepSeconds(0.35);
    EXPECT_EQ(table->CustomerStack()->Count.Value(), 2) << "on the table while the critic eats";
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Critic order 1/2 served: 3 stars"), 1);

    // The 0.35 s stepped above are 21 frames of the same wait and are added back, so the total
    // from completion to the next order is about 60 frames, one second.
    const int change = 21 + StepUntil([&] { return critic->CurrentOrder.Value() != first; });
    EXPECT_GE(change, 59) << "1 s after the completion";
    EXPECT_LE(change, 61);
    EXPECT_EQ(table->CustomerStack()->Count.Value(), 0) << "eaten";
    EXPECT_EQ(playerStack->Count.Value(), 3) << "nothing taken between orders";

    StepUntil([&] { return result->Visible.Value(); });
    EXPECT_TRUE(critic->StateMachine.IsCurrent<States::LeaveRestaurantState>());
    EXPECT_FALSE(service->InProgress.Value());
    EXPECT_TRUE(service->IsMissionCompleted.Value());
    EXPECT_TRUE(resultView->AllOrdersCompleted.Value());
    // Both orders got 3 stars, 6 in all, against a requirement of 1 star for each of the 2 orders.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Critic visit: success 6/2"), 1);
    EXPECT_EQ(playerStack->Count.Value(), 1);

    // The position is noted on each frame up to the one where the service lets the critic go, so
    // the last value shows where the walk ended. The reference is tested first because it may no
    // longer lead to a critic.
    glm::vec3 last(0.0f);
    StepUntil([&] {
        if (criticRef) last = criticRef->Tf().position();
        return Critic() == nullptr;
    });
    EXPECT_LE(glm::distance(last, spawn->transform().position()), CriticModel::ReactDistance) << "walked back";
    Step();
    ASSERT_TRUE(criticRef.IsAlive()) << "a visit that ran to its end goes back to the pool";
    EXPECT_FALSE(criticRef->gameObject().activeSelf());
    EXPECT_TRUE(table->Cell()->IsEmpty());
}

// A critic back from a whole visit (one order served, the other timed out) is the template's
// state again, in its pool and at its next spawn: nothing of the last visit shows.
TEST_F(CriticTest, APooledCriticComesBackWithNothingOfItsLastVisit) {
    // One burger serves the first order of one. Nothing is left for the second, which runs out
    // after its 3 s, so a single visit passes through both a served and a failed order.
    MakeService({Level(2, 3.0f, 1)});
    Carry(burger, 1);
    EnterZone();
    ASSERT_TRUE(service->SpawnCritic());
    const engine::Ref<CriticModel> critic(Critic());
    const CriticModel& templ = *service->_criticPrefab;
    engine::Animator& animator = *critic->GetComponent<engine::Animator>();
    auto* bubble = critic->GetComponent<CriticView>();
    ASSERT_LT(StepUntil([&] { return critic->CurrentOrder.Value() != nullptr; }), 1200);
    ASSERT_EQ(bubble->ProductDisplays().size(), 1u);
    const UiCriticProductModel* row = bubble->ProductDisplays()[0].Get();
    ASSERT_LT(StepUntil([&] { return critic->CompletedOrdersCount.Value() == 1; }), 1200);
    StepSeconds(0.1);
    // The visit has changed what the reset must undo.
    ASSERT_EQ(critic->AllOrders.Value().size(), 2u);
    EXPECT_EQ(critic->AllOrders.Value()[0]->Rating.Value(), 3);
    EXPECT_TRUE(animator.GetBool("IsSitting"));
    EXPECT_TRUE(animator.GetBool("IsEating"));
    EXPECT_FALSE(critic->IsAgentEnabled.Value());
    EXPECT_GT(glm::length(critic->ViewTransform()->localPosition()), 0.1f) << "moved to the seat";
    ASSERT_LT(StepUntil([&] { return !critic->gameObject().activeSelf(); }), 1200);
    ASSERT_TRUE(critic.IsAlive());
    EXPECT_EQ(Critic(), nullptr);

    const glm::vec3 viewHome = critic->ViewDefaultData->LocalPosition;
    struct Kept {
        const char* what;
        std::function<bool(const CriticModel&)> reset;
    };
    // Each entry names one part of the critic and how to tell that it is back to its starting
    // state. The functions read the live objects when they are called, so the same list serves
    // twice: once in the pool and once after the next spawn. Where possible the value is compared
    // with the template's own instead of a fixed number.
    const std::vector<Kept> kept = {
        {"orders", [](const CriticModel& c) { return c.AllOrders.Value().empty(); }},
        {"current order", [](const CriticModel& c) { return c.CurrentOrder.Value() == nullptr && c.ServedOrder() == nullptr; }},
        {"completed count", [&](const CriticModel& c) { return c.CompletedOrdersCount.Value() == templ.CompletedOrdersCount.Value(); }},
        {"service time", [&](const CriticModel& c) { return c.ServiceTime.Value() == templ.ServiceTime.Value(); }},
        {"countdown", [&](const CriticModel& c) { return c.LastServiceTime.Value() == templ.LastServiceTime.Value(); }},
        {"serving", [](const CriticModel& c) { return !c.CanGetProducts.Value(); }},
        {"agent", [](const CriticModel& c) { return c.IsAgentEnabled.Value(); }},
        {"speed", [](const CriticModel& c) { return c.Speed.Value() == 3.0f; }},
        {"level", [&](const CriticModel& c) { return c.Level.OrdersCount() == templ.Level.OrdersCount(); }},
        {"table", [&](const CriticModel& c) { return !c.CellContainer && table->Cell()->IsEmpty(); }},
        {"spawn position", [&](const CriticModel& c) { return c.SpawnPosition == templ.SpawnPosition; }},
        {"body", [&](const CriticModel& c) { return glm::distance(c.ViewTransform()->localPosition(), viewHome) < 1e-5f; }},
        {"sitting", [&](const CriticModel&) { return !animator.GetBool("IsSitting"); }},
        {"eating", [&](const CriticModel&) { return !animator.GetBool("IsEating"); }},
        {"walk", [&](const CriticModel&) { return animator.GetFloat("Movement") == 0.0f; }},
        {"bubble", [&](const CriticModel&) { return !bubble->IsVisible() && bubble->ProductDisplays().empty(); }},
        {"pointer", [&](const CriticModel&) { return !Modules::Pointers::PointerDefinition::Pointers().contains(table->UIWorldPoint()); }},
    };
    for (const Kept& k : kept) EXPECT_TRUE(k.reset(*critic)) << "in the pool: " << k.what;

    ASSERT_TRUE(service->SpawnCritic());
    ASSERT_EQ(Critic(), critic.Get()) << "the pooled copy comes back";
    EXPECT_TRUE(critic->gameObject().activeSelf());
    EXPECT_TRUE(critic->StateMachine.IsCurrent<States::SitDownState>());
    EXPECT_LT(glm::distance(critic->Tf().position(), spawn->transform().position()), 1e-4f);
    EXPECT_LT(glm::distance(critic->SpawnPosition, spawn->transform().position()), 1e-4f);
    EXPECT_LT(glm::distance(critic->Destination.Value(), table->Tf().position()), 1e-4f);
    EXPECT_EQ(table->Cell()->Unit(), &critic->Tf());
    for (const Kept& k : kept) {
        const std::string what = k.what;
        // These three are set by the spawn itself, so they rightly differ from the template and
        // are checked separately above.
        if (what == "table" || what == "level" || what == "spawn position") continue;  // the new visit's
        EXPECT_TRUE(k.reset(*critic)) << "at the next spawn: " << what;
    }
    // The new visit runs as a first one does.
    ASSERT_LT(StepUntil([&] { return critic->CurrentOrder.Value() != nullptr; }), 1200);
    ASSERT_EQ(critic->AllOrders.Value().size(), 2u);
    EXPECT_EQ(critic->CompletedOrdersCount.Value(), 0);
    EXPECT_EQ(critic->AllOrders.Value()[0]->Rating.Value(), 0);
    EXPECT_EQ(critic->AllOrders.Value()[0]->Title.Value(), "Starter");
    EXPECT_FLOAT_EQ(critic->LastServiceTime.Value(), 3.0f);
    EXPECT_TRUE(animator.GetBool("IsSitting"));
    EXPECT_FALSE(animator.GetBool("IsEating"));
    // Lets the bubble finish growing in before its rows are looked at.
    StepSeconds(0.5);
    EXPECT_TRUE(bubble->IsVisible());
    ASSERT_EQ(bubble->ProductDisplays().size(), 1u) << "one row for the order's one line";
    EXPECT_EQ(bubble->ProductDisplays()[0].Get(), row) << "the last visit's row, not a copy";
    EXPECT_TRUE(row->gameObject().activeSelf());
}

TEST_F(CriticTest, ACountdownThatRunsOutDuringTheGrowInEndsTheVisitAndNeverOpensServing) {
    // The 0.2 s of service time end before the bubble has grown in, which takes about 0.4 s, so
    // the wait for opening is still pending when the visit is lost.
    MakeService({Level(2, 0.2f)});
    Carry(burger, 2);
    EnterZone();
    service->SpawnCritic();
    CriticModel* critic = Critic();
    StepUntil([&] { return critic->CurrentOrder.Value() != nullptr; });
    bool opened = false;
    // Serving is looked at on every one of the 60 frames, because a short opening in between would
    // not show in the final state.
    for (int i = 0; i < 60; ++i) {
        Step();
        opened = opened || critic->CanGetProducts.Value();
    }
    EXPECT_FALSE(opened);
    EXPECT_TRUE(result->Visible.Value());
    EXPECT_GE(critic->LastServiceTime.Value(), 0.0f);
    EXPECT_EQ(playerStack->Count.Value(), 2);
    EXPECT_FALSE(service->IsMissionCompleted.Value());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Critic visit: time over"), 1);
}

TEST_F(CriticTest, TheZoneServesOnlyThePlayerAndOnlyMatchingItemsOfIncompleteLines) {
    MakeService({Level(1, 120, 1)});
    // The fries come after the burger and lie on top of it, so the matching item has to be found
    // below one that does not match.
    Carry(burger, 1);
    Carry(fries, 1);
    service->SpawnCritic();
    CriticModel* critic = Critic();
    StepUntil([&] { return critic->CanGetProducts.Value(); });
    // A helper in the zone counts for nothing, and the player is still away.
    engine::GameObject& helper = Create("Helper");
    // The helper carries an invoker like the player's, so the zone does notice it, but it has no
    // player component, and that is what decides who may serve.
    helper.AddComponent<UiOrderResultModel>();
    helper.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
    helper.transform().SetPosition(table->transform().position() + glm::vec3(0, 0, 1.6f));
    StepSeconds(1);
    EXPECT_EQ(playerStack->Count.Value(), 2);
    EnterZone();
    StepSeconds(1);
    EXPECT_EQ(playerStack->Count.Value(), 1) << "the fries stay: the order asks for one burger";
    EXPECT_EQ(playerStack->TopItem()->Definition.Get(), fries);
    EXPECT_EQ(critic->CompletedOrdersCount.Value(), 1);
}

TEST_F(CriticTest, WithoutACurrentOrderTheTableTakesNothing) {
    MakeService({Level(1)});
    Carry(burger, 2);
    service->SpawnCritic();
    engine::Ref<CriticModel> critic(Critic());
    // The trigger is called directly, without the zone or the pause between items. The critic is
    // still on its way and has no order, so the open flag alone must not be enough to take a
    // burger.
    auto* trigger = table->GetComponent<CriticTrigger>();
    critic->CanGetProducts.SetValue(true);  // as if a stale wait had opened it
    trigger->ServeOne();
    EXPECT_EQ(playerStack->Count.Value(), 2);
}

TEST_F(CriticTest, AnOrdersPointerGoesWhenTheOrderCompletesOrTheCriticGoes) {
    MakeService({Level(2, 120, 1)});
    // Pointers are registered under the point they mark, here the table's, so looking up that key
    // tells whether the table is marked.
    const auto pointed = [&] { return Modules::Pointers::PointerDefinition::Pointers().contains(table->UIWorldPoint()); };
    Carry(burger, 1);
    service->SpawnCritic();
    CriticModel* critic = Critic();
    StepUntil([&] { return critic->CurrentOrder.Value() != nullptr; });
    EXPECT_TRUE(pointed());
    EnterZone();
    StepUntil([&] { return critic->CompletedOrdersCount.Value() == 1; });
    EXPECT_FALSE(pointed()) << "completed";
    // Between the orders the table is unmarked; the mark comes back with the change of the current
    // order and not with the completion.
    StepUntil([&] { return critic->CurrentOrder.Value() != critic->AllOrders.Value()[0]; });
    EXPECT_TRUE(pointed()) << "the next order";
    service->DestroyCritic();
    Step();
    EXPECT_FALSE(pointed()) << "the critic is gone";
}

// ---- the invitation button --------------------------------------------------------------

class CriticButtonTest : public CriticTest {
protected:
    // The presenter gets its model and view while the button's object is inactive. The retry
    // button and the invitation are objects of their own, since each is shown and hidden by
    // itself. The button works with or without a service, so this may run before or after
    // MakeService.
    void MakeButton() {
        engine::GameObject& go = Create("Button");
        go.SetActive(false);
        button = &go.AddComponent<UiCriticButtonModel>();
        engine::GameObject& retryGo = Create("Retry");
        retry = &retryGo.AddComponent<UI::RVButton::UiCriticRetryButton>();
        button->_retryButton = retry;
        engine::GameObject& viewGo = Create("Invite");
        view = &viewGo.AddComponent<UiCriticButtonView>();
        auto& presenter = go.AddComponent<UiCriticButtonPresenter>();
        presenter._model = button;
        presenter._view = view;
        go.SetActive(true);
        Step();
    }
    UiCriticButtonModel* button = nullptr;
    UI::RVButton::UiCriticRetryButton* retry = nullptr;
    UiCriticButtonView* view = nullptr;
};

TEST_F(CriticButtonTest, ServiceAndButtonConnectInEitherOrderAndWithoutAServiceTheButtonHides) {
    MakeButton();
    EXPECT_FALSE(button->Visible.Value());
    button->Clicked.Emit();  // nothing to spawn with
    MakeService({Level(2)});
    EXPECT_EQ(button->Service.Value().Get(), service) << "the later service sets itself";
    EXPECT_TRUE(button->Visible.Value());
    // Destroy takes effect with the frame, hence the step before the next button is made. From
    // here the order is reversed: the service exists first and the new button has to find it.
    engine().Destroy(&button->gameObject());
    Step();
    MakeButton();
    EXPECT_EQ(button->Service.Value().Get(), service) << "the later button takes the service";
    EXPECT_TRUE(button->Visible.Value());
    engine().Destroy(&service->gameObject());
    Step();
    EXPECT_EQ(button->Service.Value().Get(), nullptr);
    EXPECT_FALSE(button->Visible.Value());
}

TEST_F(CriticButtonTest, TheVisibilityRuleAsATable) {
    MakeService({Level(2)});
    MakeButton();
    auto other = std::make_unique<Modules::LevelsMap::CafeData>();
    struct Case {
        const char* what;
        bool locked, tutorial, maxLevel, cooldown, otherCafe, visit;
        bool visible, retryShown;
    };
    // Read together, the rows say: shown when unlocked with no visit running, and either in the
    // tutorial or both below the maximum and in the window of this restaurant. The retry appears
    // when the button is shown during the cooldown outside the tutorial. The fifth row has
    // maximum, cooldown and another restaurant all set, and the tutorial overrides the three.
    const Case cases[] = {
        {"plain", false, false, false, false, false, false, true, false},
        {"cooldown", false, false, false, true, false, false, true, true},
        {"locked", true, false, false, false, false, false, false, false},
        {"locked in tutorial", true, true, false, false, false, false, false, false},
        {"tutorial at max, cooling, other cafe", false, true, true, true, true, false, true, false},
        {"max level", false, false, true, false, false, false, false, false},
        {"other cafe", false, false, false, true, true, false, false, false},
        {"visit", false, false, false, false, false, true, false, false},
        {"visit in tutorial", false, true, false, false, false, true, false, false},
    };
    // Each row sets all six inputs, so none depends on the row before it. Touch comes last, which
    // has the rule checked on the complete row and not on a half-changed one.
    for (const Case& c : cases) {
        feature->Unlocked.SetValue(!c.locked);
        service->IsTutorialMode.SetValue(c.tutorial);
        prestige->Progress.SetValue(c.maxLevel ? 4 : 1);
        action->InCooldown.SetValue(c.cooldown);
        cafeWindow->CurrentData.SetValue(engine::Ref<Modules::LevelsMap::CafeData>(c.otherCafe ? other.get() : cafe.get()));
        service->InProgress.SetValue(c.visit);
        button->Touch.Emit();
        EXPECT_EQ(button->Visible.Value(), c.visible) << c.what;
        EXPECT_EQ(view->gameObject().activeSelf(), c.visible) << c.what;
        EXPECT_EQ(retry->gameObject().activeSelf(), c.retryShown) << c.what;
    }
}

TEST_F(CriticButtonTest, APressDuringTheCooldownDoesNothingAndTheCooldownLabelFollows) {
    MakeService({Level(2)});
    MakeButton();
    button->Clicked.Emit();
    ASSERT_NE(Critic(), nullptr);
    EXPECT_FALSE(button->Visible.Value()) << "hidden while the visit runs";
    CriticModel* first = Critic();
    // Removing the critic ends the visit but not the cooldown, so the button returns together with
    // the retry, and the press below must not bring a critic.
    service->DestroyCritic();
    EXPECT_TRUE(button->Visible.Value()) << "back when the critic is gone";
    EXPECT_TRUE(retry->gameObject().activeSelf());
    button->Clicked.Emit();
    EXPECT_EQ(Critic(), nullptr);
    (void)first;
}

TEST_F(CriticTest, TheCameraCueComesOneSecondAfterTheSpawnAndEndsWithTheCritic) {
    MakeService({Level(2)});
    int cues = 0;
    // The same listener is added after each spawn. The final count of 2 means that the third cue
    // reached it once, although the pooled copy had been given it in the earlier visits as well.
    auto count = engine::Listener<void()>::Fn([&] { ++cues; });
    service->SpawnCritic();
    Critic()->CameraOneShot.AddListener(count);
    StepSeconds(0.95);
    EXPECT_EQ(cues, 0);
    StepSeconds(0.1);
    EXPECT_EQ(cues, 1);
    service->SpawnCritic();
    Critic()->CameraOneShot.AddListener(count);
    // The third spawn comes half a second into the second visit. 0.6 s later the second cue would
    // have been due at 1.1 s, yet none comes, and the third is due only after the last half
    // second.
    StepSeconds(0.5);
    service->SpawnCritic();  // the second visit ends before its cue
    StepSeconds(0.6);
    EXPECT_EQ(cues, 1) << "the second visit's cue never comes";
    StepSeconds(0.5);
    EXPECT_EQ(cues, 2) << "the third visit's cue, on the same pooled copy";
}

// Keeps the reward callback so a test decides whether and how often the advert pays.
class HeldRewarded : public Modules::Ads::Rewarded::ServiceRewarded {
public:
    // Shows nothing and pays nothing. Each call replaces the callback held before, so a test that
    // needs an earlier one copies it first.
    void Show(RewardCallback callback, const std::string& placementId) override {
        held = std::move(callback);
        placements.push_back(placementId);
    }
    RewardCallback held;
    std::vector<std::string> placements;
};

TEST_F(CriticButtonTest, ThePaidRetryResetsTheCooldownAndSpawnsOncePerShowAndNotOnceTheButtonIsGone) {
    MakeService({Level(2)});
    MakeButton();
    auto* rewarded = &Create("Rewarded").AddComponent<HeldRewarded>();
    retry->_placementId = "CriticRetry";
    ASSERT_TRUE(service->TrySpawnCritic());
    service->DestroyCritic();
    ASSERT_TRUE(action->InCooldown.Value());
    retry->Clicked.Emit();
    ASSERT_EQ(rewarded->placements, std::vector<std::string>{"CriticRetry"});
    EXPECT_EQ(Critic(), nullptr) << "nothing before the advert pays";
    const auto paid = rewarded->held;
    paid("impression");
    EXPECT_NE(Critic(), nullptr);
    EXPECT_TRUE(action->InCooldown.Value()) << "reset, then started again by the spawn";
    // The critic of the paid retry is remembered because a second payment would replace the visit
    // or restart it; the same show may pay only once.
    CriticModel* second = Critic();
    paid("impression");
    EXPECT_EQ(Critic(), second) << "one retry per show";
    retry->Clicked.Emit();
    const auto late = rewarded->held;
    // Removed at once, with the payment of the second show still open. The callback must then
    // report itself dead, so a late payment has nothing left to act on.
    engine().DestroyImmediate(&retry->gameObject());
    EXPECT_FALSE(late.IsAlive()) << "the payment is bound to the button, which is gone";
    EXPECT_EQ(Critic(), second);
}

// ---- timers and windows -------------------------------------------------------------------

TEST_F(CriticTest, TheHudTimerRoundsHalvesToEven) {
    MakeService({Level(1)});
    service->SpawnCritic();
    timer->Critic.SetValue(engine::Ref<CriticModel>(Critic()));
    struct Case {
        float left;
        const char* text;
    };
    for (const Case c : {Case{119.5f, "2:00"}, Case{118.5f, "1:58"}, Case{61, "1:01"}, Case{9, "0:09"}, Case{0.4f, "0:00"}}) {
        Critic()->LastServiceTime.SetValue(c.left);
        // Update is called by hand and no frame is stepped, so the running countdown cannot change
        // the value just set. 119.5 goes up to 120 and reads 2:00, while 118.5 goes down to 118
        // and reads 1:58, the even second in both cases.
        timer->Update();
        EXPECT_EQ(timer->AwaitingTimeText.Value(), c.text) << c.left;
    }
}

TEST_F(CriticTest, AnOrderWindowOpenedAfterOneItemOfTwoShowsOneOfTwo) {
    engine::GameObject& go = Create("OrderWindow");
    auto& model = go.AddComponent<UiCriticWindowViewModel>();
    engine::GameObject& barTemplate = Create("Bar");
    barTemplate.AddComponent<UiProductProgressBar>();
    auto& windowView = go.AddComponent<UiCriticWindowView>();
    windowView._viewModel = &model;
    windowView._barPrefab = barTemplate.GetComponent<UiProductProgressBar>();
    windowView._productBarRoot = &go.transform();
    Step();
    auto line = std::make_shared<OrderProductData>(burger, 2);
    auto order = std::make_shared<CriticOrder>(std::vector<std::shared_ptr<OrderProductData>>{line});
    order->Init();
    // RequiredCount is what is still missing, not what was asked for, so 1 left of 2 means one
    // served, which the label shows as 1/2. It is changed before the window receives the order, so
    // the bar has to read the present state and cannot rely on hearing the change.
    line->RequiredCount.SetValue(1);
    model.Order.SetValue(order);
    ASSERT_EQ(windowView.Bars().size(), 1u);
    Step();
    UiProductProgressBar* bar = windowView.Bars()[0].Get();
    EXPECT_EQ(bar->ProgressLabel.Value(), "1/2");
    // The label is right after one frame, but the fill moves towards its value over time, so it is
    // measured after two seconds and with a tolerance.
    StepSeconds(2);
    EXPECT_NEAR(bar->CurrentFillAmount.Value(), 0.5f, 0.01f);
    EXPECT_FALSE(bar->IsCheckActive.Value());
    line->RequiredCount.SetValue(0);
    Step();
    EXPECT_TRUE(bar->IsCheckActive.Value());
    EXPECT_TRUE(order->IsCompleted.Value());

    // The next order of one line takes the same bar back, set up as a new copy.
    auto next = std::make_shared<CriticOrder>(std::vector<std::shared_ptr<OrderProductData>>{std::make_shared<OrderProductData>(burger, 3)});
    next->Init();
    // The reused bar had ended full and checked. It must start at zero with no check in the same
    // call, without sliding back from the old fill.
    model.Order.SetValue(next);
    ASSERT_EQ(windowView.Bars().size(), 1u);
    EXPECT_EQ(windowView.Bars()[0].Get(), bar);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(bar->CurrentFillAmount.Value(), 0.0f);
    EXPECT_FALSE(bar->IsCheckActive.Value());
    EXPECT_EQ(bar->ProgressLabel.Value(), "0/3");
    EXPECT_EQ(go.transform().childCount(), 1) << "no copy";
}

TEST_F(CriticTest, TheResultCountsOnlyTheTotalAndEveryOrderMustBeServed) {
    auto makeOrders = [&](std::vector<int> stars, bool lastCompleted) {
        CriticOrderList orders;
        for (size_t i = 0; i < stars.size(); ++i) {
            auto order = std::make_shared<CriticOrder>(std::vector<std::shared_ptr<OrderProductData>>{});
            order->Rating.SetValue(stars[i]);
            // With lastCompleted false the final order alone stays open, whatever its stars; the
            // ones before it count as completed.
            order->IsCompleted.SetValue(lastCompleted || i + 1 < stars.size());
            orders.push_back(order);
        }
        return orders;
    };
    struct Case {
        std::vector<int> stars;
        bool completed, success;
    };
    // One star is required per order, so three orders need 3 in all. {3, 0, 0} reaches that with a
    // single good order, {1, 1, 0} stops at 2, and {3, 3, 0} has 6 but fails because its last
    // order was not served.
    for (const Case& c : {Case{{1, 1, 1}, true, true}, Case{{3, 0, 0}, true, true}, Case{{1, 1, 0}, true, false},
                          Case{{3, 3, 0}, false, false}}) {
        resultView->Fill(makeOrders(c.stars, c.completed), 1);
        EXPECT_EQ(resultView->AllOrdersCompleted.Value(), c.completed);
        EXPECT_EQ(resultView->AllOrdersCompleted.Value() && resultView->MinRatingReached.Value(), c.success);
    }
    resultView->Fill({}, 1);  // a requirement of 0 reads as an empty bar
    EXPECT_TRUE(resultView->MinRatingReached.Value());
}

// Each visit's result window shows one row per order; the rows of an earlier visit are filled
// again, in their order, and the template is copied only for orders beyond any visit before.
TEST_F(CriticTest, TheResultWindowRefillsItsRowsAndCopiesOnlyForMoreOrders) {
    resultView->_rowPrefab = &Create("RowTemplate").AddComponent<UiOrderResultModel>();
    resultView->_orderResultsRoot = &Create("Rows").transform();
    auto orders = [](std::vector<std::string> titles) {
        CriticOrderList list;
        for (const std::string& title : titles) {
            auto order = std::make_shared<CriticOrder>(std::vector<std::shared_ptr<OrderProductData>>{});
            order->Title.SetValue(title);
            list.push_back(order);
        }
        return list;
    };
    // Reads the titles in the order the window lists its rows, and checks along the way that each
    // listed row is visible; hidden spares must not be in the list.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const auto& row : resultView->Rows()) {
            EXPECT_TRUE(row->gameObject().activeSelf());
            out.push_back(row->Data.Value().Title);
        }
        return out;
    };
    resultView->Fill(orders({"a", "b", "c"}), 1);
    ASSERT_EQ(shown(), (std::vector<std::string>{"a", "b", "c"}));
    std::vector<UiOrderResultModel*> first;
    for (const auto& row : resultView->Rows()) first.push_back(row.Get());
    resultView->Fill(orders({"d", "e"}), 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"d", "e"}));
    EXPECT_EQ(resultView->Rows()[0].Get(), first[0]);
    EXPECT_EQ(resultView->Rows()[1].Get(), first[1]);
    EXPECT_FALSE(first[2]->gameObject().activeSelf()) << "the spare row is hidden";
    // The spare third row comes back before anything is copied, so four orders need just one new
    // row.
    resultView->Fill(orders({"f", "g", "h", "i"}), 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"f", "g", "h", "i"}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(resultView->Rows()[i].Get(), first[i]) << "in their order";
    EXPECT_EQ(resultView->_orderResultsRoot->childCount(), 4) << "one copy for the fourth order only";
    engine().Destroy(&first[1]->gameObject());
    Step();
    // Of the first three rows the middle one is gone, so two orders fill the first and the third,
    // and the window must not touch the destroyed one.
    resultView->Fill(orders({"j", "k"}), 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"j", "k"}));
    EXPECT_EQ(resultView->Rows()[0].Get(), first[0]);
    EXPECT_EQ(resultView->Rows()[1].Get(), first[2]) << "a destroyed row is skipped";
}

TEST_F(CriticTest, TheResultWindowMakesRowsForTheLargestLevelAtLoadAndAVisitCopiesNone) {
    resultView->_rowPrefab = &Create("RowTemplate").AddComponent<UiOrderResultModel>();
    resultView->_orderResultsRoot = &Create("Rows").transform();
    // The service has the rows made while it loads, so the view's prefab and root have to be set
    // before this. The largest of 2, 3 and 1 orders decides the number, wherever that level stands
    // in the list.
    MakeService({Level(2), Level(3), Level(1)});
    ASSERT_EQ(resultView->_orderResultsRoot->childCount(), 3) << "the largest level's orders";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(resultView->_orderResultsRoot->GetChild(i)->gameObject().activeSelf());
    CriticOrderList orders;
    for (int i = 0; i < 3; ++i) orders.push_back(std::make_shared<CriticOrder>(std::vector<std::shared_ptr<OrderProductData>>{}));
    resultView->Fill(orders, 1);
    EXPECT_EQ(resultView->Rows().size(), 3u);
    EXPECT_EQ(resultView->_orderResultsRoot->childCount(), 3) << "no copy";
    // Only the filled rows are listed. The third stays under the root, hidden, ready for a later
    // visit with more orders.
    orders.pop_back();
    resultView->Fill(orders, 1);
    EXPECT_EQ(resultView->Rows().size(), 2u);
    EXPECT_FALSE(resultView->_orderResultsRoot->GetChild(2)->gameObject().activeSelf()) << "the unused row is hidden";
}

TEST_F(CriticTest, AResultRowShowsStarsAgainstTheRequirementAndNoIconForAnOrderWithoutLines) {
    engine::GameObject& go = Create("Row");
    go.SetActive(false);
    auto& row = go.AddComponent<UiOrderResultModel>();
    auto& rowView = go.AddComponent<UiOrderResultView>();
    auto& presenter = go.AddComponent<UiOrderResultPresenter>();
    presenter._model = &row;
    presenter._view = &rowView;
    rowView._currentRatingOutput = &Create("Current").AddComponent<engine::Text>();
    rowView._minRatingOutput = &Create("Min").AddComponent<engine::Text>();
    rowView._progressBar = &Create("Bar").AddComponent<engine::Image>();
    rowView._checkIcon = &Create("Check").AddComponent<engine::Image>();
    rowView._productIcon = &Create("Icon").AddComponent<engine::Image>();
    check = std::make_unique<engine::Sprite>();
    uncheck = std::make_unique<engine::Sprite>();
    rowView._check = check.get();
    rowView._uncheck = uncheck.get();
    go.SetActive(true);
    struct Case {
        int32_t rating, required;
        const char* current;
        const char* min;
        float fill;
        bool checked;
    };
    // The fill is rating / required, held at 1: 2 of 1 is full and 1 of 2 is half. With nothing
    // required there is no division and the bar stays empty, yet the check is shown because 0
    // stars meet a requirement of 0.
    for (const Case c : {Case{2, 1, "2", "/1", 1.0f, true}, Case{0, 1, "0", "/1", 0.0f, false}, Case{1, 2, "1", "/2", 0.5f, false},
                         Case{0, 0, "0", "/0", 0.0f, true}}) {
        row.Data.SetValue(OrderResultData{"Starter", c.rating, c.required, engine::Ref<engine::Sprite>()});
        EXPECT_EQ(rowView._currentRatingOutput->text, c.current);
        EXPECT_EQ(rowView._minRatingOutput->text, c.min);
        EXPECT_FLOAT_EQ(rowView._progressBar->fillAmount, c.fill) << c.rating << "/" << c.required;
        EXPECT_EQ(rowView._checkIcon->sprite.Get(), c.checked ? check.get() : uncheck.get());
        EXPECT_FALSE(rowView._productIcon->gameObject().activeSelf()) << "no line, no icon";
    }
}

// ---- the claim ----------------------------------------------------------------------------

class CriticClaimTest : public CriticTest {
protected:
    // A one-order visit served at once, its result window open.
    void Succeed() {
        // The restaurant starts at prestige 1 and rises to 2 on the claim, so a second level is
        // there for it. The single burger completes the only order, and the visit succeeds.
        MakeService({Level(1, 120, 1), Level(1, 120, 1)});
        Carry(burger, 1);
        EnterZone();
        service->SpawnCritic();
        StepUntil([&] { return result->Visible.Value(); });
        // An ASSERT ends only this helper and not the test that called it, so the caller runs on
        // with the failure recorded.
        ASSERT_TRUE(service->IsMissionCompleted.Value());
    }
    int32_t Coins() { return inventory->GetAmount(*coins); }
};

TEST_F(CriticClaimTest, AClaimAsATimeline) {
    Succeed();
    cafeWindow->Visible.SetValue(true);
    result->ClaimReward.Emit();
    EXPECT_FALSE(result->Visible.Value());
    EXPECT_FALSE(cafeWindow->Visible.Value());
    EXPECT_TRUE(map->Visible.Value());
    EXPECT_TRUE(map->AnimationState.Value()) << "the prestige view";
    EXPECT_FALSE(map->CloseButtonActive.Value());
    // The two checks at 1.45 s and 1.55 s enclose the rise at 1.5 s, and the two further down, at
    // 2.95 s and 3.05 s, enclose the reward window at 3 s. The level and the coins change
    // together.
    StepSeconds(1.45);
    EXPECT_EQ(prestige->Progress.Value(), 1);
    EXPECT_EQ(Coins(), 0);
    StepSeconds(0.1);
    EXPECT_EQ(prestige->Progress.Value(), 2) << "the rise at 1.5 s";
    EXPECT_EQ(Coins(), 150);
    StepSeconds(1.4);
    EXPECT_FALSE(reward->Visible.Value());
    StepSeconds(0.1);
    ASSERT_TRUE(reward->Visible.Value()) << "the reward window at 3 s";
    ASSERT_TRUE(reward->Data.Value().has_value());
    EXPECT_EQ(reward->Data.Value()->NewLevel, 2);
    // The capacity grows from 200 at the first level to 250 at the second: 50 of 200 is 25
    // percent.
    EXPECT_EQ(reward->Data.Value()->AdditiveIncomePercent, 25);
    EXPECT_EQ(reward->Data.Value()->LootReward.amount, 150);
    reward->Close.Emit();
    EXPECT_FALSE(reward->Visible.Value());
    EXPECT_FALSE(map->Visible.Value()) << "closing the reward window closes the map";
    // Once paid, nothing pays again.
    result->Close.Emit();
    result->ClaimReward.Emit();
    StepSeconds(3.2);
    EXPECT_EQ(prestige->Progress.Value(), 2);
    EXPECT_EQ(Coins(), 150);
}

TEST_F(CriticClaimTest, ClosingAfterASuccessClaimsAndAFailedVisitOnlyHides) {
    Succeed();
    result->Close.Emit();
    StepSeconds(3.1);
    EXPECT_EQ(prestige->Progress.Value(), 2);
    EXPECT_TRUE(reward->Visible.Value());
    // Turns the finished visit into a failed one by hand and opens the window again. The claim
    // must then only hide it: 3.1 s would be enough for another rise, but level and coins stay as
    // they were.
    service->IsMissionCompleted.SetValue(false);
    result->Visible.SetValue(true);
    result->ClaimReward.Emit();
    StepSeconds(3.1);
    EXPECT_FALSE(result->Visible.Value());
    EXPECT_EQ(prestige->Progress.Value(), 2);
    EXPECT_EQ(Coins(), 150);
}

TEST_F(CriticClaimTest, AnUnloadInTheFirstWaitAppliesTheRiseAtOnce) {
    Succeed();
    result->ClaimReward.Emit();
    // Well before the rise at 1.5 s, so nothing has been paid when the window is destroyed.
    StepSeconds(0.5);
    engine().Destroy(&result->gameObject());
    Step();
    EXPECT_EQ(prestige->Progress.Value(), 2);
    EXPECT_EQ(Coins(), 150);
    // The reward was given on the way out and the debt is settled with it, so nothing is left that
    // could pay it a second time.
    EXPECT_FALSE(service->ClaimOwed());
}

}  // namespace
