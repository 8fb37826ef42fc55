// Couriers: the spawner's limits, the ray that keeps them apart on the way in, the counter's sale
// and the hand-over's timeline, which belongs to the counter.
#include <gtest/gtest.h>

#include "Modules/Courier/ComponentCourierSpawner.h"
#include "Modules/Courier/ModelCashboxCourier.h"
#include "Modules/Courier/ModelCourier.h"
#include "Modules/Courier/States/SCourierCheckout.h"
#include "Modules/Courier/States/SCourierEnter.h"
#include "Modules/Courier/States/SCourierLeave.h"
#include "Modules/Courier/States/SCourierWait.h"
#include "Modules/CustomerSystem/CustomerFixture.h"
#include "Modules/CustomerSystem/CustomerShop/OrderVariantUnlocker.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/BoxCollider.h"
#include "engine/Splines/SplineContainer.h"

namespace courier_test {
namespace {

using namespace Modules::Courier;
using Modules::CustomerSystem::CustomerShop::OrderVariantUnlocker;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerState;

// Shared scene for the courier tests: an active hatch object carrying both the counter (cashbox)
// and the spawner, a shelf for burgers and fries, a coin stack for the payment, and straight ways
// in and out. The tests advance time with Step and StepSeconds and then read states, amounts and
// the log. They also adjust single fields, such as the cashier node or the demand range, before
// the first frame runs.
class CourierTest : public customer_test::CustomerTest {
protected:
    CourierTest() {
        engine().Facility<OrderVariantUnlocker::UnlockedSet>().Add(burger);
        engine().Facility<OrderVariantUnlocker::UnlockedSet>().Add(fries);
        engine::GameObject& go = Create("Hatch");
        // The object stays inactive while its components are added and wired, so they come up at
        // the closing SetActive(true) with every reference and level already set.
        go.SetActive(false);
        go.transform().SetPosition(glm::vec3(0, 0, 20));
        cashbox = &go.AddComponent<ModelCashboxCourier>();
        shelf = &MakeBatch({burger, fries}, 0, glm::vec3(0, 0, 21));
        cashbox->batch = shelf;
        cashbox->capacity = 40;
        cashbox->nodeCashier = &MakeNode("courier_cashier", 0);
        cashbox->nodeCashierUpgrade.node = &MakeNode("courier_speed", 0);
        // One level of 0.5 s per sale, so 0.25 s of operation brings SellCooldown to about half.
        cashbox->nodeCashierUpgrade.levels = {Modules::Customers::CashboxLevel{0.5f}};
        // The price of 4 per item is what the payments build on: 3 items pay 12 and 12 items pay
        // 48.
        cashbox->itemCost.entries = {{&MakeNode("courier_price", 1), 1, 4}};
        coins = &Create("Coins").AddComponent<Modules::Looting::ModelLootableBatch>();
        cashbox->batchLootable = coins;
        spawner = &go.AddComponent<ComponentCourierSpawner>();
        spawner->queueLength = 2;
        // With the noise at zero, spawns are exactly 2 s apart, which lets the tests state when
        // the second courier must exist.
        spawner->cooldown.minCooldown = 2.0f;
        spawner->cooldown.noiseSpread = 0.0f;
        spawner->demandBySeats.node = &MakeNode("courier_demand", 0);
        // Equal bounds leave nothing to chance: every order drawn from this range is for 3 items.
        spawner->demandBySeats.levels = {Core::Utils::IntRange(3, 3)};
        // In along z from -20 to the hatch at z 20, out along x.
        spawner->splineEnter = &Line({0, 0.5f, -20}, {0, 0.5f, 20});
        spawner->splineLeave = &Line({0, 0.5f, 20}, {40, 0.5f, 20});
        courierTemplate = &MakeTemplate();
        spawner->templates = {courierTemplate};
        go.SetActive(true);
    }

    // Builds a straight path from two Bezier knots. Placing the handles a third of the way along
    // makes the curve linear in its parameter, so equal steps cover equal distances: the way in is
    // 40 long, its handles are 40/3 long, and at 10 m/s it takes 4 s.
    engine::SplineContainer& Line(glm::vec3 from, glm::vec3 to) {
        auto& spline = Create("Path").AddComponent<engine::SplineContainer>();
        engine::BezierKnot a, b;
        a.position = from;
        b.position = to;
        a.tangentOut = (to - from) / 3.0f;
        b.tangentIn = (from - to) / 3.0f;
        spline.SetKnots({a, b});
        return spline;
    }

    // A scooter: a solid box, its scanner just ahead of it.
    ModelCourier& MakeTemplate() {
        engine::GameObject& go = Create("Scooter");
        // The template is never activated. The first test expects Couriers() to be empty before
        // any spawn, so the template must not show up in that set.
        go.SetActive(false);
        go.AddComponent<engine::BoxCollider>().size = {0.8f, 1.0f, 1.6f};
        engine::GameObject& scanner = Create("Scanner");
        scanner.transform().SetParent(&go.transform(), false);
        // The box is 1.6 long, so its front face lies 0.8 from the centre. At 0.9 the scanner
        // starts just outside it and does not meet the courier's own box.
        scanner.transform().SetLocalPosition({0, 0, 0.9f});
        auto& courier = go.AddComponent<ModelCourier>();
        courier.queueScanner = &scanner.transform();
        courier.queueStep = 5.0f;
        courier.moveSpeed = 10.0f;
        return courier;
    }

    // Puts n new items of one type on the shelf, in addition to what already lies there.
    void Fill(Modules::Stacking::Core::StackableDefinition* type, int n) {
        for (int i = 0; i < n; ++i) shelf->Append(Spawn(type, shelf->transform().position()));
    }
    // Stands in for the player walking into or out of the counter's zone. The signal goes straight
    // to the channel, so no player body has to be moved.
    void Zone(bool enter) {
        cashbox->ChannelTrigger.Emit(SignalTrigger(nullptr, playerInvoker, enter ? TriggerState::Enter : TriggerState::Exit));
    }
    // Returns a copy of the live set, so a test can unload couriers while looping over the result.
    // Tests must not rely on its order.
    std::vector<ModelCourier*> Couriers() {
        std::vector<ModelCourier*> out;
        for (const auto& c : ModelCourier::Set().Items()) out.push_back(c.Get());
        return out;
    }
    template <class S>
    static bool In(ModelCourier& c) {
        // The initialization check comes first, so a courier whose machine has not started simply
        // counts as not being in the state.
        return c.Fsm.IsInitialized() && std::dynamic_pointer_cast<S>(c.Fsm.State()) != nullptr;
    }

    ModelCashboxCourier* cashbox = nullptr;
    stacking_test::VMStackableBatchMulti* shelf = nullptr;
    Modules::Looting::ModelLootableBatch* coins = nullptr;
    ComponentCourierSpawner* spawner = nullptr;
    ModelCourier* courierTemplate = nullptr;
};

TEST_F(CourierTest, NoneComesBeforeTheLevelIsReadyAndAtMostQueueLengthAfter) {
    // A scene manager still loading: the cooldown does not run.
    engine::GameObject& managerGo = Create("SceneManager");
    managerGo.SetActive(false);
    auto& manager = managerGo.AddComponent<Modules::LevelManagement::Manager::ServiceSceneManager>();
    Modules::LevelManagement::Manager::ServiceSceneManager::Container.Attach(&manager);
    // Not ready for 5 s, which is more than two cooldowns, yet no courier may appear.
    manager.Ready.SetValue(false);
    StepSeconds(5.0);
    EXPECT_TRUE(Couriers().empty());
    manager.Ready.SetValue(true);
    Step();
    ASSERT_EQ(Couriers().size(), 1u);  // a new cooldown lets the first come at once
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Customer spawned: courier (1/2)"));
    ModelCourier& first = *Couriers()[0];
    EXPECT_EQ(first.Amount, 3);
    EXPECT_EQ(first.OrderLabel.Value(), "3");
    EXPECT_TRUE(first.OrderVisible.Value());
    // Just over one 2 s cooldown after the first spawn, the second courier is due.
    StepSeconds(2.1);
    EXPECT_EQ(Couriers().size(), 2u);
    // Three more cooldowns pass without a third courier, since queueLength is 2. The time also
    // covers the 4 s way in, so both couriers have come to rest before their states are checked.
    StepSeconds(6.0);
    EXPECT_EQ(Couriers().size(), 2u);  // the third waits for a free place
    // The first waits at the hatch, the second stands behind it, clear of its box.
    EXPECT_TRUE(In<States::SCourierWait>(first));
    EXPECT_TRUE(cashbox->TriggerActive.Value());
    // The set gives no promise about order, so the second courier is found by not being the first.
    ModelCourier* second = Couriers()[0] == &first ? Couriers()[1] : Couriers()[0];
    EXPECT_TRUE(In<States::SCourierEnter>(*second));
    // Expected distance between centres: queueStep 5, plus 0.9 from the follower's centre to its
    // scanner, plus 0.8 from the leader's centre to its back face, about 6.7. Braking can come up
    // to a frame late, hence the window of 5 to 7.
    const float gap = first.transform().position().z - second->transform().position().z;
    EXPECT_GT(gap, 5.0f);
    EXPECT_LT(gap, 7.0f);
    // The container is static and would otherwise carry this manager into the next test.
    Modules::LevelManagement::Manager::ServiceSceneManager::Container.Detach(&manager);
}

TEST_F(CourierTest, AShortShelfOrNoOperatorKeepsTheCourierWaiting) {
    // The first courier needs 4 s for the way in, so after 5 s it is the pending one at the hatch.
    StepSeconds(5.0);
    ASSERT_NE(cashbox->Pending.Get(), nullptr);
    ModelCourier& c = *cashbox->Pending.Get();
    ASSERT_TRUE(In<States::SCourierWait>(c));
    // The order type may be either unlocked one, so it is fixed here to make the burger and fries
    // counts below meaningful.
    c.OrderDefinition = burger;
    Fill(burger, 2);
    Fill(fries, 5);  // another type does not count: 2 of 3 burgers
    // The player is in the zone now, so the missing burger is the only thing holding the sale
    // back.
    Zone(true);
    StepSeconds(3.0);
    EXPECT_TRUE(In<States::SCourierWait>(c));
    EXPECT_TRUE(cashbox->TriggerActive.Value());
    EXPECT_FALSE(cashbox->IsWorking.Value());
    Zone(false);
    // The whole order, and only a helper in the zone: nothing runs.
    Fill(burger, 1);
    cashbox->ChannelTrigger.Emit(SignalTrigger(nullptr, helperInvoker, TriggerState::Enter));
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(cashbox->serviceTime, 0.0f);
    EXPECT_FALSE(cashbox->IsWorking.Value());
    // The zone runs the sale; leaving it stops it where it is.
    Zone(true);
    // Half of the 0.5 s sale, with a margin of 0.1 either way for frame rounding.
    StepSeconds(0.25);
    Zone(false);
    const float progress = cashbox->SellCooldown.Value();
    EXPECT_GT(progress, 0.4f);
    EXPECT_LT(progress, 0.6f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(cashbox->SellCooldown.Value(), progress);
    // A hired cashier staffs it without the zone.
    cashbox->nodeCashier.Get()->Progress.SetValue(1);
    // About 0.25 s of the sale is left, so 0.3 s is enough only if the cashier carries on from the
    // kept progress. Starting again would take 0.5 s.
    StepSeconds(0.3);
    EXPECT_TRUE(In<States::SCourierCheckout>(c));
    EXPECT_FALSE(cashbox->TriggerActive.Value());
    // The shelf held 3 burgers and 5 fries, and the order took 3 burgers.
    EXPECT_EQ(shelf->Amount.Value(), 5);  // only the burgers went
    for (const auto& item : shelf->Items) EXPECT_EQ(item.Get()->Definition.Get(), fries);
}

TEST_F(CourierTest, ThreeItemsAtFourPayTwelveAtSixTenthsAndTheCourierLeavesAtOneSecond) {
    cashbox->nodeCashier.Get()->Progress.SetValue(1);
    cashbox->nodeCashierUpgrade.levels = {Modules::Customers::CashboxLevel{0.0f}};  // sells at once
    StepSeconds(5.0);
    ASSERT_NE(cashbox->Pending.Get(), nullptr);
    ModelCourier& c = *cashbox->Pending.Get();
    ASSERT_TRUE(In<States::SCourierWait>(c));
    int looted = 0;
    // The listener is bound by address and counts into a local, so it is removed again at the end
    // of the test.
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&looted};
    c.ItemLooted.AddListener<&Counter::On>(&counter);
    // Filled with whatever type the courier drew, so this test works for either one.
    Fill(c.OrderDefinition.Get(), 3);
    Step();
    ASSERT_TRUE(In<States::SCourierCheckout>(c));
    EXPECT_EQ(shelf->Amount.Value(), 0);  // the whole order left the shelf at once
    // (seconds after the checkout began, items looted, coins in the stack)
    const std::vector<std::tuple<double, int, int>> timeline = {
        {0.05, 0, 0}, {0.1, 1, 0}, {0.2, 2, 0}, {0.3, 3, 0}, {0.55, 3, 0}, {0.6, 3, 12}};
    double at = 0.0;
    for (const auto& [t, items, paid] : timeline) {
        // The table holds absolute times, so each round steps only the difference from the
        // previous row.
        StepSeconds(t - at);
        at = t;
        EXPECT_EQ(looted, items) << "at " << t;
        EXPECT_EQ(coins->Amount.Value(), paid) << "at " << t;
    }
    // This reaches 0.95 s after the checkout began, still before the end at one second. The next
    // 0.1 s passes it.
    StepSeconds(0.35);
    EXPECT_TRUE(In<States::SCourierCheckout>(c));
    StepSeconds(0.1);
    EXPECT_TRUE(In<States::SCourierLeave>(c));
    EXPECT_FALSE(c.OrderVisible.Value());
    EXPECT_EQ(cashbox->RunningHandOvers(), 0);
    StepSeconds(4.1);  // 40 m at 10 m/s
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Customer left: courier ("));
    EXPECT_EQ(coins->Amount.Value(), 12);
    c.ItemLooted.RemoveListener<&Counter::On>(&counter);
}

TEST_F(CourierTest, AnOrderUnloadedMidHandOverPaysOnceInFullAndReturnsTheRest) {
    // Changed before the first frame, so the first courier already orders 12. A long order leaves
    // time to interrupt the hand-over halfway.
    spawner->demandBySeats.levels = {Core::Utils::IntRange(12, 12)};
    cashbox->nodeCashier.Get()->Progress.SetValue(1);
    cashbox->nodeCashierUpgrade.levels = {Modules::Customers::CashboxLevel{0.0f}};
    StepSeconds(5.0);
    ASSERT_NE(cashbox->Pending.Get(), nullptr);
    ModelCourier& c = *cashbox->Pending.Get();
    ASSERT_TRUE(In<States::SCourierWait>(c));
    Fill(c.OrderDefinition.Get(), 12);
    // Counted while all twelve items lie on the shelf, so the final difference shows exactly the
    // items of this order coming back.
    const size_t idleBefore = IdleItems();
    Step();
    ASSERT_TRUE(In<States::SCourierCheckout>(c));
    StepSeconds(0.45);  // five items on their way
    EXPECT_EQ(coins->Amount.Value(), 0);
    c.Unload();
    // Unloading settles the whole order at once, 12 times 4, although only some of the items had
    // been sent.
    EXPECT_EQ(coins->Amount.Value(), 48);
    EXPECT_EQ(cashbox->RunningHandOvers(), 0);
    // Long enough to pass the moment the undisturbed payment would have come (twelve items at 0.1
    // s plus 0.3 s, about 1.5 s), so a second payment would show here.
    StepSeconds(2.0);
    EXPECT_EQ(coins->Amount.Value(), 48);  // paid once
    EXPECT_EQ(IdleItems(), idleBefore + 12);
}

TEST_F(CourierTest, OneCourierIsPendingAtATimeAndNoneComesWithoutAnOrderableType) {
    // Two couriers on ways that do not see each other, both reaching the hatch.
    cashbox->nodeCashier.Get()->Progress.SetValue(0);
    spawner->queueLength = 2;
    StepSeconds(5.0);
    auto couriers = Couriers();
    ASSERT_EQ(couriers.size(), 2u);
    // With no step to keep, the couriers no longer hold each other back on the way, and both reach
    // the hatch.
    couriers[0]->queueStep = 0.0f;
    couriers[1]->queueStep = 0.0f;
    StepSeconds(6.0);
    int waiting = 0, atEnd = 0;
    for (ModelCourier* c : couriers) {
        waiting += In<States::SCourierWait>(*c) ? 1 : 0;
        atEnd += In<States::SCourierEnter>(*c) ? 1 : 0;
    }
    // Both stand at the end, but the counter accepts one. The other stays in its entering state
    // until Pending is free.
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(atEnd, 1);
    ModelCourier* pending = cashbox->Pending.Get();
    ASSERT_NE(pending, nullptr);
    // The pending one leaves; the other takes its place.
    pending->Unload();
    Step(2);
    EXPECT_NE(cashbox->Pending.Get(), nullptr);
    EXPECT_NE(cashbox->Pending.Get(), pending);

    // A shelf whose types no shop order has unlocked sends nobody.
    for (ModelCourier* c : Couriers()) c->Unload();
    // Only burger and fries were added to the unlocked set, so a shelf that allows just crates
    // offers nothing to order. The 10 s that follow would cover several cooldowns.
    shelf->allowed = {engine::Ref<Modules::Stacking::Core::StackableDefinition>(crate)};
    StepSeconds(10.0);
    EXPECT_TRUE(Couriers().empty());
}

}  // namespace
}  // namespace courier_test
