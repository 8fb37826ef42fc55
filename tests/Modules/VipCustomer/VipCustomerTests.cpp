// VIP customers: the spawn loop and its shuffle bag, rewards and the drop, serving through the
// zone, waiting, leaving and claiming, and the interface pieces. VIPs here have no navigation
// agent: a test moves a VIP onto its destination when it should have walked there.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Navigation/UnitCell.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Stacking/StackingFixture.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/VipCustomer/ServiceVipCustomers.h"
#include "Modules/VipCustomer/States/AwaitProductsState.h"
#include "Modules/VipCustomer/States/DropMoneyState.h"
#include "Modules/VipCustomer/States/FollowArrivalPointState.h"
#include "Modules/VipCustomer/States/LeaveTheCafeState.h"
#include "Modules/VipCustomer/UI/UIVipCustomerIconModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowModel.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowPresenter.h"
#include "Modules/VipCustomer/UI/UiVipCustomerWindowView.h"
#include "Modules/VipCustomer/UI/VipCustomerPresenter.h"
#include "Modules/VipCustomer/UI/VipCustomerView.h"
#include "Modules/VipCustomer/VipCustomerCell.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "Modules/VipCustomer/VipCustomerTrigger.h"
#include "engine/Preferences.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace vip_test {
namespace {

using namespace Modules::VipCustomer;
using Modules::Progression::ProgressionNode;
using Modules::Stacking::Core::StackableUpgradeType;
using Modules::TriggerSystem::TriggerState;
using stacking_test::StackableDefinition;
using stacking_test::VMStack;
using stacking_test::VMStackable;
using UI::UIVipCustomerIconModel;
using UI::UiVipCustomerWindowModel;
using UI::UiVipCustomerWindowPresenter;
using UI::UiVipCustomerWindowView;

// Builds the JSON of one VIP look. The ids tie its parts together: "root" carries the model,
// presenter and view, "stack" nests the Stack template, "zone" is the trigger and starts inactive,
// and "bubble" holds the two texts. The looks differ in `name` alone, which is how a test tells
// the spawned copies apart.
std::string VipTemplate(const std::string& name) {
    return R"({"name": ")" + name + R"(", "id": "root", "components": [
        {"type": "VipCustomerModel", "fields": {"_modelCustomerStack": {"ref": "stack"}, "_trigger": {"ref": "zone"}}},
        {"type": "VipCustomerPresenter", "fields": {"_model": {"ref": "root"}, "_view": {"ref": "root"}}},
        {"type": "VipCustomerView", "fields": {"_uiParent": {"ref": "bubble"}, "_requiredCountOutput": {"ref": "count"},
          "_timerTextOutput": {"ref": "timer"}}}],
      "children": [
        {"template": "Stack", "id": "stack"},
        {"id": "zone", "name": "Zone", "active": false, "components": [
          {"type": "VipCustomerTrigger", "fields": {"_vipCustomerModel": {"ref": "root"}}}]},
        {"id": "bubble", "name": "Bubble", "position": [0, 2.5, 0], "children": [
          {"id": "count", "name": "Count", "components": [{"type": "Text"}]},
          {"id": "timer", "name": "Timer", "components": [{"type": "Text"}]}]}]})";
}

// Keeps the reward callback so a test decides whether and how often the advert pays.
class HeldRewarded : public Modules::Ads::Rewarded::ServiceRewarded {
public:
    // Replaces the callback of an earlier show, so Pay() answers for the latest one.
    void Show(RewardCallback callback, const std::string& placementId) override {
        held = std::move(callback);
        placements.push_back(placementId);
    }
    // Leaves the callback in place, so a second call stands for an advert that reports its reward
    // twice. Before the first Show it does nothing.
    void Pay() {
        if (held.IsSet()) held("impression");
    }
    RewardCallback held;
    std::vector<std::string> placements;
};

// Sets up one feature node, one available product, a cell at z = 5 with a money pile beside it, a
// spawn point at z = -5, a player with a stack, the interface and the service. Most tests call
// SpawnVipCustomer themselves and then move, signal and step, instead of waiting for the spawn
// timer.
class VipTest : public stacking_test::StackingTest {
protected:
    VipTest()
        : StackingTest([](TempDir& dir) {
              // Handed to the base fixture's constructor, so that the three looks are written
              // before the body below asks for them by name through Template().
              for (const char* name : {"vip_a", "vip_b", "vip_c"})
                  dir.Write(std::string("templates/") + name + ".json", VipTemplate(name));
          }) {
        // Level 0 is enough for the feature as long as its node is unlocked, but a product can be
        // ordered from level 1 on.
        feature = &MakeNode("vip", 0);
        product = &MakeNode("burger_product", 1);

        engine::GameObject& icons = Create("Icon");
        icon = &icons.AddComponent<UIVipCustomerIconModel>();
        engine::GameObject& windowGo = Create("Window");
        // Inactive until the buttons, model, view and presenter are connected, so that they start
        // up with their references set.
        windowGo.SetActive(false);
        window = &windowGo.AddComponent<UiVipCustomerWindowModel>();
        window->_placementId = "VipClaim";
        view = &windowGo.AddComponent<UiVipCustomerWindowView>();
        for (auto* button : {&view->_getRewardButton, &view->_getRewardButtonRV}) {
            engine::GameObject& b = Create("Button");
            b.transform().SetParent(&windowGo.transform(), false);
            button->Reset(&b.AddComponent<engine::Button>());
        }
        presenter = &windowGo.AddComponent<UiVipCustomerWindowPresenter>();
        presenter->_model = window;
        presenter->_view = view;
        windowGo.SetActive(true);
        rewarded = &Create("Rewarded").AddComponent<HeldRewarded>();

        engine::GameObject& playerGo = Create("Player");
        playerGo.SetActive(false);
        player = &playerGo.AddComponent<Modules::Player::ModelPlayer>();
        invoker = &playerGo.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
        playerGo.SetActive(true);
        playerStack = &MakeStack();
        // Room for 20 items, so capacity does not get in the way of the few that a test carries.
        playerStack->channelCapacity.levels = {20};
        playerStack->transform().SetParent(&playerGo.transform(), false);

        engine::GameObject& go = Create("Vips");
        go.SetActive(false);
        service = &go.AddComponent<ServiceVipCustomers>();
        service->_node = feature;
        // Equal bounds take the chance out of both draws: the delay is 10 s and an order is for 2
        // items. The timings and rewards in the tests depend on these numbers.
        service->_settings._spawnDelay = {10, 10};
        service->_settings._requiredProductsCount = {2, 2};
        for (const char* name : {"vip_a", "vip_b", "vip_c"})
            service->_settings._vipCustomerPrefabs.emplace_back(Template(name));
        // The order asks for the Upgrade1 channel, so a plain burger does not match; Carry() with
        // `seasoned` makes one that does.
        service->_products.push_back(Product(product, burger, StackableUpgradeType::Upgrade1));
        // AddCell and AddPoint write into the service's lists, so the service has to exist by now,
        // and both run before it is activated.
        AddCell(glm::vec3(0, 0, 5));
        AddPoint(glm::vec3(0, 0, -5), feature);
        go.SetActive(true);
        Step();
    }
    ~VipTest() override {
        // Engine objects go first, because the service, cells and spawn points refer to nodes that
        // this fixture owns.
        engine().DestroyAll();
        nodes.clear();
    }

    // With `unlock` false the node gets a parent that stays at level 0 while step 5 of it is asked
    // for, and so it stays locked; its own progress is left unset. The recursive call stores the
    // parent in `nodes` too, so both live until the destructor.
    ProgressionNode& MakeNode(const std::string& guid, int level, bool unlock = true) {
        auto node = std::make_unique<ProgressionNode>();
        if (!unlock) {
            node->parent = &MakeNode(guid + "_parent", 0);
            node->parentStep = 5;
        }
        node->guid = guid;
        node->setName(guid);
        node->analyticsName = guid;
        node->initialStep = 0;
        node->Enable();
        if (unlock) node->SetProgress(level, false);
        // The vector holds pointers, so references handed out earlier stay valid when it grows.
        nodes.push_back(std::move(node));
        return *nodes.back();
    }

    // Gives the component of the template itself, not that of a spawned VIP.
    VipCustomerModel* Template(const char* name) {
        return engine().content()->FindTemplate(name)->GetComponent<VipCustomerModel>();
    }

    static StackableNodePair Product(ProgressionNode* node, StackableDefinition* item, StackableUpgradeType channel) {
        StackableNodePair p;
        p._node = node;
        p._stackable = item;
        p._requiredUpgradeType = channel;
        return p;
    }

    // Falls back to the fixture's feature node when none is given, so the cell shares the
    // service's own node. The pile is a separate object 1 m to the side, and Paid() reads the
    // money from it.
    VipCustomerCell& AddCell(glm::vec3 at, ProgressionNode* node = nullptr) {
        engine::GameObject& go = Create("Cell");
        go.transform().SetPosition(at);
        go.AddComponent<Modules::Navigation::UnitCell>();
        auto& cell = go.AddComponent<VipCustomerCell>();
        cell._node = node ? node : feature;
        engine::GameObject& pileGo = Create("Pile");
        pileGo.transform().SetPosition(at + glm::vec3(1, 0, 0));
        cell._lootableBatch = &pileGo.AddComponent<Modules::Looting::ModelLootableBatch>();
        service->_customerArrivalPoints.emplace_back(&cell);
        return cell;
    }

    Modules::VisualNpc::ProgressionSpawnPoint& AddPoint(glm::vec3 at, ProgressionNode* node) {
        engine::GameObject& go = Create("Spawn");
        go.transform().SetPosition(at);
        auto& point = go.AddComponent<Modules::VisualNpc::ProgressionSpawnPoint>();
        point._node = node;
        service->_spawnPoints.emplace_back(&point);
        return point;
    }

    VipCustomerModel* Last() { return service->LastCustomer.Value().Get(); }
    // Its visit is over: back in its look's pool (or destroyed).
    static bool Gone(const engine::Ref<VipCustomerModel>& vip) { return !vip.IsAlive() || !vip->gameObject().activeSelf(); }
    int Live() { return static_cast<int>(service->SpawnedCustomers().size()); }

    // Spawns one VIP now and walks it onto its cell, so that it waits.
    VipCustomerModel& Waiting() {
        // Goes straight to the service, so the spawn timer is not waited for. The dereference
        // below needs a free cell, so a test that calls this twice has to free the first cell or
        // add a second one.
        VipCustomerModel* vip = service->SpawnVipCustomer();
        EXPECT_NE(vip, nullptr);
        Arrive(*vip);
        // The state machine notices the arrival during a frame, so the state is checked after a
        // step.
        Step();
        EXPECT_TRUE(vip->StateMachine.IsCurrent<States::AwaitProductsState>());
        return *vip;
    }
    // Serves both legs of a visit: the destination is the cell on the way in and the exit once the
    // VIP is leaving. The change of state follows in the next step.
    static void Arrive(VipCustomerModel& vip) { vip.Tf().SetPosition(vip.Destination.Value()); }

    // Emits on the VIP's trigger channel by hand, with a null trigger, instead of standing an
    // object in the zone. The sender is the player's invoker unless the caller passes another.
    void Signal(VipCustomerModel& vip, TriggerState state, Modules::TriggerSystem::TriggerInvoker* who = nullptr) {
        vip.Trigger()->ChannelTrigger.Emit({nullptr, who ? who : invoker, state});
    }
    // Stays in the zone for `frames` frames.
    void Stay(VipCustomerModel& vip, int frames) {
        // One Stay per frame, as a zone sends them, so 12 calls at 1/60 s make up 0.2 s in the
        // zone.
        for (int i = 0; i < frames; ++i) {
            Signal(vip, TriggerState::Stay);
            Step();
        }
    }
    // An Upgrade1 value of 1 is what makes the item match the order, and it is set before the item
    // joins the stack. Tests that serve from the stack call Land() after their last Carry().
    VMStackable& Carry(StackableDefinition* type, bool seasoned) {
        VMStackable& item = Spawn(type);
        if (seasoned) item.Upgrade1.SetValue(1.0f);
        playerStack->Append(item);
        return item;
    }
    // Sums the piles of all cells, so money counts once it has landed, whichever cell the VIP
    // stood on.
    int32_t Paid() {
        int32_t total = 0;
        for (const auto& c : service->_customerArrivalPoints) total += c->LootableBatch()->Amount.Value();
        return total;
    }
    // Counts over the whole log so far, so a caller compares two readings.
    int Warnings() {
        int n = 0;
        for (const auto& e : log.entries)
            if (e.level == engine::LogLevel::Warning) ++n;
        return n;
    }

    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    ProgressionNode* feature = nullptr;
    ProgressionNode* product = nullptr;
    ServiceVipCustomers* service = nullptr;
    UIVipCustomerIconModel* icon = nullptr;
    UiVipCustomerWindowModel* window = nullptr;
    UiVipCustomerWindowView* view = nullptr;
    UiVipCustomerWindowPresenter* presenter = nullptr;
    HeldRewarded* rewarded = nullptr;
    Modules::Player::ModelPlayer* player = nullptr;
    Modules::TriggerSystem::TriggerInvoker* invoker = nullptr;
    VMStack* playerStack = nullptr;
};

// ---- rewards ----

struct RewardCase {
    // The four entries go into cost1 to cost4, and `channel` is the index of the last one that
    // counts.
    int32_t costs[4];
    int32_t channel;
    int32_t count;
    int32_t expected;
};

class VipRewardTest : public VipTest, public ::testing::WithParamInterface<RewardCase> {};

// Costs {10, 5, 3, 2} with channel 2 and count 2 give (10 + 5 + 3) x 2 = 36; with channel 0 and
// count 3 they give 10 x 3 = 30.
TEST_P(VipRewardTest, SumsTheCostsUpToTheChannelTimesTheCount) {
    const RewardCase& c = GetParam();
    engine::GameObject& go = Create("Item");
    auto& item = go.AddComponent<VMStackable>();
    item.cost1 = c.costs[0];
    item.cost2 = c.costs[1];
    item.cost3 = c.costs[2];
    item.cost4 = c.costs[3];
    StackableDefinition definition;
    definition.prefab = &item;
    EXPECT_EQ(ServiceVipCustomers::CalculateMoneyReward(&definition, c.channel, c.count), c.expected);
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// The last row leaves the int32 range twice, in the sum and in the product, and has to stop at the
// maximum instead of wrapping. The row with count 0 is worth 0.
INSTANTIATE_TEST_SUITE_P(Table, VipRewardTest,
                         ::testing::Values(RewardCase{{10, 5, 3, 2}, 2, 2, 36}, RewardCase{{7, 4, 0, 0}, 1, 2, 22},
                                           RewardCase{{10, 5, 3, 2}, 0, 3, 30}, RewardCase{{10, 5, 3, 2}, 3, 1, 20},
                                           RewardCase{{5, 0, 0, 0}, 0, 0, 0},
                                           RewardCase{{kMax, kMax, 0, 0}, 1, 2, kMax}));

// The two kinds of mistake give different exceptions: a product without a template is an invalid
// argument, and a channel outside 0 to 3 is out of range.
TEST_F(VipTest, ARewardNeedsATemplateAndAKnownChannel) {
    EXPECT_THROW(ServiceVipCustomers::CalculateMoneyReward(ghost, 0, 1), std::invalid_argument);
    EXPECT_THROW(ServiceVipCustomers::CalculateMoneyReward(burger, 4, 1), std::out_of_range);
    EXPECT_THROW(ServiceVipCustomers::CalculateMoneyReward(burger, -1, 1), std::out_of_range);
}

TEST(VipDropTest, RoundsHalfToEvenScalesByTheDeliveredShareAndSaturates) {
    using States::DropMoneyState;
    // The arguments are the reward, the multiplier, the items delivered and the items required.
    EXPECT_EQ(DropMoneyState::Amount(22, 1.0f, 2, 2), 22);
    EXPECT_EQ(DropMoneyState::Amount(22, 3.0f, 2, 2), 66);
    EXPECT_EQ(DropMoneyState::Amount(36, 3.0f, 2, 2), 108);
    EXPECT_EQ(DropMoneyState::Amount(5, 2.5f, 1, 1), 12) << "12.5 rounds to even";
    EXPECT_EQ(DropMoneyState::Amount(7, 0.5f, 1, 1), 4) << "3.5 rounds to even";
    EXPECT_EQ(DropMoneyState::Amount(30, 1.0f, 1, 2), 15) << "half the items, half the money";
    EXPECT_EQ(DropMoneyState::Amount(kMax, 3.0f, 1, 1), kMax);
    // Converting a NaN to an integer is undefined in C++, so it has to be caught before the cast;
    // the result is 0.
    EXPECT_EQ(DropMoneyState::Amount(10, std::numeric_limits<float>::quiet_NaN(), 1, 1), 0);
    EXPECT_EQ(DropMoneyState::Amount(0, 1.0f, 0, 0), 0) << "a 0-item order is worth 0";
}

// ---- the spawn loop ----

TEST_F(VipTest, ALockedNodeFreezesTheTimerAndTheNextVipComesOneFullDelayAfterTheLastIsGone) {
    ProgressionNode& locked = MakeNode("vip_locked", 0, false);
    service->_node = &locked;
    // Read from the service and not assumed to be 10, because the step at the end of the set-up
    // ran while the feature was unlocked.
    const float drawn = service->Timer();
    StepSeconds(30);
    EXPECT_EQ(Live(), 0);
    EXPECT_FLOAT_EQ(service->Timer(), drawn) << "frozen while locked";
    service->_node = feature;
    // 9.85 s stays short of the 10 s delay and another 0.2 s goes past it, so the spawn is
    // bracketed without depending on the exact frame.
    StepSeconds(9.85);
    EXPECT_EQ(Live(), 0);
    StepSeconds(0.2);
    ASSERT_EQ(Live(), 1);
    // Held through a Ref, so that IsAlive() can still be asked after the object is gone.
    engine::Ref<VipCustomerModel> first(*Last());
    // Three whole delays pass with no second VIP. The timer stands still while the maximum is
    // reached, which is why a full 10 s follows once the first VIP is gone.
    StepSeconds(30);
    EXPECT_EQ(Live(), 1) << "the maximum of one holds the timer";
    EXPECT_EQ(Last(), first.Get());
    // Takes effect in the step that follows. The VIP has not finished its visit, so its removal
    // from the service's list has to come from the destruction itself.
    engine().Destroy(&first->gameObject());
    Step();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(Live(), 0) << "a VIP destroyed by any path unregisters";
    StepSeconds(9.9);
    EXPECT_EQ(Live(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Live(), 1);
}

TEST_F(VipTest, ThreeLooksComeOncePerRound) {
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> names;
        for (int i = 0; i < 3; ++i) {
            VipCustomerModel* vip = service->SpawnVipCustomer();
            ASSERT_NE(vip, nullptr);
            names.push_back(vip->gameObject().name());
            // Frees the only cell at once; the next spawn would otherwise find none.
            engine().DestroyImmediate(&vip->gameObject());
        }
        // The order within a round is drawn at random, so the names are sorted; what must hold is
        // that each look appears once in three spawns, round after round.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"vip_a(Clone)", "vip_b(Clone)", "vip_c(Clone)"})) << "round " << round;
    }
}

TEST_F(VipTest, ALookListedTwiceStillCycles) {
    // Both entries are the same look, so a rule against repeating the previous look could leave
    // nothing to pick. Four spawns cover two rounds of this two-entry list.
    service->_settings._vipCustomerPrefabs = {Template("vip_a"), Template("vip_a")};
    for (int i = 0; i < 4; ++i) {
        VipCustomerModel* vip = service->SpawnVipCustomer();
        ASSERT_NE(vip, nullptr) << i;
        engine().DestroyImmediate(&vip->gameObject());
    }
}

// Each pass saves the four lists, takes one away, tries to spawn twice and puts all of them back,
// so the causes are tested apart from each other on one service.
TEST_F(VipTest, EachEmptyListCreatesNothingHoldsNoCellAndWarnsOncePerCause) {
    enum Empty { Points, Cells, Looks, Products };
    for (Empty empty : {Points, Cells, Looks, Products}) {
        auto points = service->_spawnPoints;
        auto cells = service->_customerArrivalPoints;
        auto looks = service->_settings._vipCustomerPrefabs;
        auto products = service->_products;
        if (empty == Points) service->_spawnPoints.clear();
        if (empty == Cells) service->_customerArrivalPoints.clear();
        if (empty == Looks) service->_settings._vipCustomerPrefabs.clear();
        // The list is not emptied here: its one entry gets a node at level 0, so there is a
        // product but none that can be ordered.
        if (empty == Products) service->_products[0]._node = &MakeNode("unbought", 0);
        const int before = Warnings();
        EXPECT_EQ(service->SpawnVipCustomer(), nullptr) << empty;
        EXPECT_EQ(service->SpawnVipCustomer(), nullptr) << empty;
        // The second failed attempt adds no warning, so a loop that keeps trying does not fill the
        // log.
        EXPECT_EQ(Warnings(), before + 1) << "one warning per cause " << empty;
        EXPECT_EQ(Live(), 0);
        // Asked of the saved copy, because the service's own list is empty in the Cells case. A
        // cell kept by a failed spawn would be lost to later VIPs.
        EXPECT_TRUE(cells[0]->Cell()->IsEmpty()) << "no cell held " << empty;
        service->_spawnPoints = points;
        service->_customerArrivalPoints = cells;
        service->_settings._vipCustomerPrefabs = looks;
        service->_products = products;
    }
    // With the lists restored a spawn succeeds, so the failed attempts have left nothing behind
    // that blocks it.
    EXPECT_NE(service->SpawnVipCustomer(), nullptr);
}

TEST_F(VipTest, ALevelZeroProductIsNeverOrdered) {
    ProgressionNode& fries_node = MakeNode("fries_product", 0);
    service->_products.push_back(Product(&fries_node, fries, StackableUpgradeType::Upgrade1));
    EXPECT_FALSE(service->_products[1].IsAvailable());
    // Twelve spawns, because a single one could miss the fries by luck. If both products were
    // drawn evenly, twelve burgers in a row would come up about once in 4096 runs.
    for (int i = 0; i < 12; ++i) {
        VipCustomerModel* vip = service->SpawnVipCustomer();
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->Order->Stackable.Get(), burger);
        engine().DestroyImmediate(&vip->gameObject());
    }
    // Reaching level 1 is enough to make the product available; the service's list is not touched.
    fries_node.SetProgress(1, false);
    EXPECT_TRUE(service->_products[1].IsAvailable());
}

TEST_F(VipTest, TheFirstVipCuesTheCameraOneSecondAfterItCameAndOnlyOnce) {
    int cues = 0;
    service->CameraOneShot.AddListener(engine::Listener<void()>::Fn([&] { ++cues; }));
    EXPECT_TRUE(service->IsFirstSpawn());
    VipCustomerModel* vip = service->SpawnVipCustomer();
    ASSERT_NE(vip, nullptr);
    // The fallback passed here is 1, so reading 0 shows that the spawn itself stored the value,
    // well before the cue is due a second later.
    EXPECT_EQ(engine().preferences().GetInt(ServiceVipCustomers::Key, 1), 0) << "stored at once";
    StepSeconds(0.95);
    EXPECT_EQ(cues, 0);
    StepSeconds(0.1);
    EXPECT_EQ(cues, 1);
    engine().DestroyImmediate(&vip->gameObject());
    ASSERT_NE(service->SpawnVipCustomer(), nullptr);
    // Twice the delay of the cue, so a second one would have come by now.
    StepSeconds(2);
    EXPECT_EQ(cues, 1) << "only the first VIP of an installation";
}

// ---- serving ----

TEST_F(VipTest, TheZoneOpensTheWindowAndHandsOverOneMatchingItemPer0_2s) {
    VipCustomerModel& vip = Waiting();
    Carry(burger, true);
    Carry(burger, true);
    // Added last, so it lies on top of the two matching burgers, and the hand-over has to reach
    // past it.
    VMStackable& unseasoned = Carry(burger, false);
    Land();
    Signal(vip, TriggerState::Enter);
    EXPECT_TRUE(window->Visible.Value()) << "opens while the order is incomplete";
    EXPECT_EQ(presenter->Customer(), &vip);
    // 0.2 s is 12 frames, so 11 are too few and two more go past it.
    Stay(vip, 11);
    EXPECT_EQ(vip.Order->SpentCount.Value(), 0) << "not before 0.2 s";
    Stay(vip, 2);
    EXPECT_EQ(vip.Order->SpentCount.Value(), 1);
    EXPECT_EQ(playerStack->TopItem(), &unseasoned) << "the unseasoned top burger stays, a lower seasoned one goes";
    // Six frames of waiting are thrown away by the Exit and Enter below. Had they been kept, 6 + 8
    // = 14 frames would already have moved the second item; as it is, 8 give nothing and 6 more
    // complete the 12.
    Stay(vip, 6);
    Signal(vip, TriggerState::Exit);
    Signal(vip, TriggerState::Enter);
    Stay(vip, 8);
    EXPECT_EQ(vip.Order->SpentCount.Value(), 1) << "re-entry restarts the 0.2 s";
    Stay(vip, 6);
    EXPECT_EQ(vip.Order->SpentCount.Value(), 2);
    EXPECT_TRUE(vip.Order->IsCompleted.Value());
    Stay(vip, 30);
    EXPECT_EQ(playerStack->Items.size(), 1u) << "nothing more once complete";
}

// The second invoker sits on an object without a ModelPlayer. It stays for 30 frames, more than
// twice the 0.2 s a hand-over takes, while a matching burger lies ready on the player's stack.
TEST_F(VipTest, AHelperOrWorkerInTheZoneDoesNothing) {
    VipCustomerModel& vip = Waiting();
    Carry(burger, true);
    Land();
    engine::GameObject& other = Create("Worker");
    auto& otherInvoker = other.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
    Signal(vip, TriggerState::Enter, &otherInvoker);
    for (int i = 0; i < 30; ++i) {
        Signal(vip, TriggerState::Stay, &otherInvoker);
        Step();
    }
    EXPECT_FALSE(window->Visible.Value());
    EXPECT_EQ(vip.Order->SpentCount.Value(), 0);
}

TEST_F(VipTest, AnUnservedVipLeavesUnpaidAfterItsTimeAndClosesItsWindow) {
    VipCustomerModel& vip = Waiting();
    engine::Ref<VipCustomerModel> ref(vip);
    Signal(vip, TriggerState::Enter);
    EXPECT_TRUE(icon->Visible.Value());
    // The waiting time is 15 s, so 14.9 s and 0.2 s more bracket its end.
    StepSeconds(14.9);
    EXPECT_TRUE(vip.StateMachine.IsCurrent<States::AwaitProductsState>());
    StepSeconds(0.2);
    EXPECT_TRUE(vip.StateMachine.IsCurrent<States::LeaveTheCafeState>());
    EXPECT_FALSE(icon->Visible.Value());
    // Arrive() reads the destination at the moment it is called, so the VIP gets time to set out
    // before it is moved to the exit.
    StepSeconds(0.6);
    EXPECT_FALSE(window->Visible.Value()) << "leaving closes the window";
    Arrive(vip);
    Step(2);
    EXPECT_TRUE(Gone(ref));
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(Paid(), 0);
    // The cell has to be given back even though nothing was paid, or no later VIP could come.
    EXPECT_TRUE(service->_customerArrivalPoints[0]->Cell()->IsEmpty());
}

TEST_F(VipTest, AServedVipWaitsPastItsTimeAndClosingTheWindowSendsItOffUnpaid) {
    VipCustomerModel& vip = Waiting();
    engine::Ref<VipCustomerModel> ref(vip);
    Signal(vip, TriggerState::Enter);
    // Closing has two meanings: with an incomplete order it hides the window and the VIP waits on,
    // with a complete one it gives up the reward and sends the VIP away, as the second Close below
    // shows.
    window->Close.Emit();
    EXPECT_FALSE(window->Visible.Value());
    EXPECT_TRUE(vip.StateMachine.IsCurrent<States::AwaitProductsState>()) << "incomplete: closing only hides";
    // Completes the order by writing the count directly; 2 is the required number set in the
    // fixture.
    vip.Order->SpentCount.SetValue(2);
    StepSeconds(20);
    EXPECT_TRUE(vip.StateMachine.IsCurrent<States::AwaitProductsState>()) << "served: it waits for the claim";
    // The countdown runs on below zero while a served VIP waits for the claim, but the text stops
    // at 0:00.
    EXPECT_LT(vip.AwaitingLastTime.Value(), 0.0f);
    EXPECT_EQ(icon->AwaitingTimeText.Value(), "0:00");
    Signal(vip, TriggerState::Enter);
    EXPECT_TRUE(window->Visible.Value());
    window->Close.Emit();
    EXPECT_TRUE(vip.StateMachine.IsCurrent<States::LeaveTheCafeState>());
    StepSeconds(0.6);
    Arrive(vip);
    Step(2);
    EXPECT_TRUE(Gone(ref));
    EXPECT_EQ(Paid(), 0);
}

TEST_F(VipTest, AClaimDropsHalfASecondLaterThenTheVipLeavesAndFreesItsCell) {
    VipCustomerModel& vip = Waiting();
    engine::Ref<VipCustomerModel> ref(vip);
    const int32_t reward = vip.Order->MoneyReward;
    EXPECT_EQ(reward, 6) << "2 burgers at cost1 3";
    vip.Order->SpentCount.SetValue(2);
    Signal(vip, TriggerState::Enter);
    presenter->ClaimOnce();
    EXPECT_FALSE(window->Visible.Value());
    EXPECT_TRUE(vip.StateMachine.IsCurrent<States::DropMoneyState>());
    // Comes while the VIP is already dropping its money, and must not lead to a second payment.
    presenter->ClaimOnce();
    // 0.45 s is short of the half-second delay and 0.1 s more goes past it. The further second is
    // needed because Paid() counts money that has reached the pile.
    StepSeconds(0.45);
    EXPECT_EQ(Paid(), 0);
    StepSeconds(0.1);
    StepSeconds(1.0);  // the coins land
    EXPECT_EQ(Paid(), reward) << "paid once";
    EXPECT_TRUE(vip.StateMachine.IsCurrent<States::LeaveTheCafeState>());
    Arrive(vip);
    Step(2);
    EXPECT_TRUE(Gone(ref));
    EXPECT_TRUE(service->_customerArrivalPoints[0]->Cell()->IsEmpty());
    // More time than a drop and its landing take, so a late second payment would be seen.
    StepSeconds(2);
    EXPECT_EQ(Paid(), reward);
}

TEST_F(VipTest, TheAdvertPaysOncePerShowAndNeverALateOrNewerVip) {
    VipCustomerModel& vip = Waiting();
    engine::Ref<VipCustomerModel> ref(vip);
    vip.Order->SpentCount.SetValue(2);
    Signal(vip, TriggerState::Enter);
    presenter->ClaimWithAdvert();
    ASSERT_EQ(rewarded->placements, std::vector<std::string>{"VipClaim"});
    rewarded->Pay();
    // Repeats the report for the same show. The total has to stay at 6 x 3 = 18 and not reach 36.
    rewarded->Pay();
    StepSeconds(1.6);
    EXPECT_EQ(Paid(), 18) << "6 x 3, once";
    Arrive(vip);
    Step(2);
    ASSERT_TRUE(Gone(ref));

    // A reward that comes after its VIP left pays nothing, not even the next VIP.
    VipCustomerModel& next = Waiting();
    next.Order->SpentCount.SetValue(2);
    Signal(next, TriggerState::Enter);
    presenter->ClaimWithAdvert();
    // The VIP is sent off between the advert's start and its report, so the callback still held
    // belongs to a visit that has ended.
    Signal(next, TriggerState::Exit);
    window->Close.Emit();  // complete: it leaves unpaid
    rewarded->Pay();
    StepSeconds(2);
    EXPECT_EQ(Paid(), 18);
}

// A VIP that left comes back from its look's pool for a later visit as a fresh copy would: the
// same object, unpaid at multiplier 1, its order reset in place (the bubble keeps showing it),
// walking in from the spawn point, and paid once more on its new claim.
TEST_F(VipTest, AVipBackFromThePoolStartsClean) {
    // With one look left there is one pool, so the next spawn has to take the very object that has
    // just been returned.
    service->_settings._vipCustomerPrefabs.resize(1);
    VipCustomerModel& vip = Waiting();
    vip.Order->SpentCount.SetValue(2);
    Signal(vip, TriggerState::Enter);
    presenter->ClaimWithAdvert();
    rewarded->Pay();
    StepSeconds(1.6);
    ASSERT_EQ(Paid(), 18) << "6 x 3";
    ASSERT_TRUE(vip.Paid);
    Arrive(vip);
    Step(2);
    ASSERT_FALSE(vip.gameObject().activeSelf()) << "back in its pool";
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(service->_customerArrivalPoints[0]->Cell()->IsEmpty());
    EXPECT_FALSE(icon->Visible.Value());
    EXPECT_FALSE(window->Visible.Value());
    // The address is kept to show that the order is reset and not replaced; a view bound to the
    // old object would otherwise go on showing it.
    const RequiredStackable* order = vip.Order.get();

    VipCustomerModel* again = service->SpawnVipCustomer();
    ASSERT_EQ(again, &vip) << "reused, not copied";
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(Live(), 1);
    EXPECT_FALSE(again->Paid);
    // The first visit was claimed through the advert at x3, so a multiplier carried over would
    // make the second payment 18 instead of 6.
    EXPECT_FLOAT_EQ(again->RewardMultiplier, 1.0f);
    EXPECT_EQ(again->Order.get(), order) << "reset in place";
    EXPECT_EQ(again->Order->SpentCount.Value(), 0);
    EXPECT_EQ(again->Order->RequiredCount.Value(), 2);
    EXPECT_FALSE(again->Order->IsCompleted.Value());
    EXPECT_TRUE(again->StateMachine.IsCurrent<States::FollowArrivalPointState>());
    EXPECT_EQ(again->SpawnPosition(), glm::vec3(0, 0, -5));
    EXPECT_EQ(again->Destination.Value(), glm::vec3(0, 0, 5));
    EXPECT_FALSE(again->IsAwaiting.Value());
    auto* bubble = again->GetComponent<UI::VipCustomerView>();
    EXPECT_EQ(engine::Ref<engine::Text>(bubble->_requiredCountOutput)->GetText(), "x2");
    EXPECT_FALSE(bubble->_uiParent->gameObject().activeSelf()) << "hidden until it waits";

    Arrive(*again);
    Step();
    ASSERT_TRUE(again->StateMachine.IsCurrent<States::AwaitProductsState>());
    // The icon had let go of this VIP when its first visit ended and must pick it up again, with
    // the full 15 s.
    EXPECT_EQ(icon->Customer.Value().Get(), again);
    EXPECT_EQ(icon->AwaitingTimeText.Value(), "0:15");
    EXPECT_TRUE(again->UIVisible.Value());
    again->Order->SpentCount.SetValue(2);
    Signal(*again, TriggerState::Enter);
    presenter->ClaimOnce();
    StepSeconds(1.6);
    EXPECT_EQ(Paid(), 18 + 6) << "paid once, at x1";
}

TEST_F(VipTest, TwoVipsEachBubbleItsOwnTimeTheHudTheLatestWaitingAndAWaitsEndHandsItOn) {
    // Two VIPs at once need both a higher maximum and a second cell, since each one holds a cell
    // while it waits.
    service->_settings._maxCustomersCount = 2;
    AddCell(glm::vec3(3, 0, 5));
    VipCustomerModel& first = Waiting();
    // Puts 5 s between the two arrivals. One second after the second arrival the first has 15 - 6
    // = 9 s left and the other 15 - 1 = 14 s.
    StepSeconds(5);
    VipCustomerModel& second = Waiting();
    EXPECT_EQ(icon->Customer.Value().Get(), &second);
    // Entered at the VIP that the icon does not show, so window and icon must be able to follow
    // different customers.
    Signal(first, TriggerState::Enter);
    EXPECT_EQ(presenter->Customer(), &first) << "the window shows the VIP whose zone was entered";
    StepSeconds(1);
    EXPECT_EQ(first.GetComponent<UI::VipCustomerView>()->_timerTextOutput->GetText(), "0:09");
    EXPECT_EQ(second.GetComponent<UI::VipCustomerView>()->_timerTextOutput->GetText(), "0:14");
    engine::Ref<VipCustomerModel> gone(second);
    engine().Destroy(&second.gameObject());
    Step();
    EXPECT_FALSE(gone.IsAlive());
    EXPECT_EQ(icon->Customer.Value().Get(), &first) << "the icon passes to the VIP still waiting";
    EXPECT_TRUE(icon->Visible.Value());
    EXPECT_EQ(Live(), 1);
}

// ---- interface ----

TEST_F(VipTest, TheBubbleCountsDownTheMissingItemsAndHidesAtCompletion) {
    VipCustomerModel& vip = Waiting();
    auto* bubbleCount = engine::Ref<engine::Text>(vip.GetComponent<UI::VipCustomerView>()->_requiredCountOutput).Get();
    EXPECT_EQ(bubbleCount->GetText(), "x2");
    EXPECT_TRUE(vip.UIVisible.Value());
    vip.Order->SpentCount.SetValue(1);
    EXPECT_EQ(bubbleCount->GetText(), "x1");
    vip.Order->SpentCount.SetValue(2);
    EXPECT_EQ(bubbleCount->GetText(), "x0");
    EXPECT_FALSE(vip.UIVisible.Value());
    // Five delivered for an order of two: the missing number stops at 0 and does not go negative.
    EXPECT_EQ(UI::VipCustomerPresenter::MissingText(2, 5), "x0");
}

// 75.4 rounds to 75 s, which is 1 min 15 s, and 14.5 rounds to the even 14. A negative time is
// shown as zero. 3725 s is 1 h 2 min 5 s, and just the last two parts appear.
TEST(VipTimeTextTest, MinutesAndTwoDigitSeconds) {
    EXPECT_EQ(UIVipCustomerIconModel::FormatTime(UIVipCustomerIconModel::RoundSeconds(75.4f), false), "1:15");
    EXPECT_EQ(UIVipCustomerIconModel::FormatTime(UIVipCustomerIconModel::RoundSeconds(75.4f), true), "1m 15s");
    EXPECT_EQ(UIVipCustomerIconModel::FormatTime(UIVipCustomerIconModel::RoundSeconds(-3.0f), false), "0:00");
    EXPECT_EQ(UIVipCustomerIconModel::FormatTime(UIVipCustomerIconModel::RoundSeconds(-3.0f), true), "0m 00s");
    EXPECT_EQ(UIVipCustomerIconModel::RoundSeconds(14.5f), 14);
    EXPECT_EQ(UIVipCustomerIconModel::FormatTime(3725, false), "2:05") << "whole hours are not shown";
}

TEST_F(VipTest, TheClaimButtonsAndCheckFollowCompletion) {
    VipCustomerModel& vip = Waiting();
    EXPECT_EQ(icon->AwaitingTimeText.Value(), "0:15");
    Signal(vip, TriggerState::Enter);
    EXPECT_FALSE(view->IsCompleted.Value());
    EXPECT_FALSE(view->_getRewardButton->interactable);
    EXPECT_FALSE(view->_getRewardButtonRV->interactable);
    vip.Order->SpentCount.SetValue(1);
    // One of two items fills the bar halfway, but both claim buttons stay locked until the order
    // is complete.
    EXPECT_FLOAT_EQ(view->EndFillAmount(), 0.5f);
    EXPECT_FALSE(view->_getRewardButtonRV->interactable);
    vip.Order->SpentCount.SetValue(2);
    EXPECT_TRUE(view->IsCompleted.Value());
    EXPECT_TRUE(view->_getRewardButton->interactable);
    EXPECT_TRUE(view->_getRewardButtonRV->interactable);
    // Goes through the button and not through ClaimOnce(), so the connection from click to claim
    // is covered as well.
    view->_getRewardButton->onClick.Invoke();
    EXPECT_TRUE(vip.StateMachine.IsCurrent<States::DropMoneyState>());
}

}  // namespace
}  // namespace vip_test
