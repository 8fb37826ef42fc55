// Shop customers' visits: from the spawn point through the showcase and the checkout to an exit.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Modules/CustomerRooms/CustomerDispatcherFitting.h"
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/CustomerExitPoint.h"
#include "Modules/CustomerSystem/CustomerFixture.h"
#include "Modules/CustomerSystem/CustomerShop/OrderVariantUnlocker.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopCheckoutUse.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopDressUse.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopWaitPointUse.h"
#include "Modules/CustomerSystem/CustomerShop/VMCustomerShop.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherShowcaseWaitPoints.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "engine/TypeRegistry.h"

namespace customer_test {

// Walks its object towards the customer's goal at 5 m/s (warps jump), standing in for the agent.
class GoalWalker : public Core::MVVM::ZelBehaviour {
public:
    // A customer whose PoolManager is null is left where it stands, so the shopper prefab parked
    // below the shop never sets off. For the others the goal is read afresh on each update, so a
    // change of NavigationTarget halfway turns the walk at once.
    void Update() override {
        auto* customer = gameObject().GetComponent<Modules::CustomerSystem::ACustomer>();
        if (!customer || !customer->PoolManager.Get()) return;
        const Modules::Navigation::NavMeshTarget goal = customer->NavigationTarget.Value();
        glm::vec3 at = transform().position();
        // The goal takes the walker's own height, so the distance and the step are purely
        // horizontal.
        const glm::vec3 to(goal.Position.x, at.y, goal.Position.z);
        // This is about 0.083 m per update and assumes 60 updates to the second, the same rate
        // that StepUntil counts with.
        const float stepLength = 5.0f / 60.0f;
        // The last short stretch is closed by snapping. Without it the walker would overshoot and
        // swing around the goal, and when it already stands there normalize would divide by a zero
        // length.
        if (goal.Warp || glm::distance(at, to) <= stepLength) at = to;
        else at += glm::normalize(to - at) * stepLength;
        transform().SetPosition(at);
    }
};

}  // namespace customer_test

ENGINE_REGISTER_COMPONENT(customer_test::GoalWalker, "GoalWalker");

namespace customer_test {
namespace {

using Modules::CustomerSystem::CustomerExitPoint;
using Modules::CustomerSystem::CustomerPoolManager;
using Modules::CustomerSystem::ModelCashbox;
using Modules::CustomerSystem::CustomerShop::OrderVariantUnlocker;
using Modules::CustomerSystem::CustomerShop::VMCustomerShop;
using Modules::CustomerSystem::Dispatching::CustomerDispatcherCashbox;
using Modules::CustomerSystem::Dispatching::CustomerDispatcherShowcaseWaitPoints;
using Modules::CustomerSystem::Dispatching::TransformQueue;
using Modules::StackableShowcase::ComponentStackableShowcase;
using Modules::StackableShowcase::CustomerWaitPoint;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerState;
using stacking_test::StackableDefinition;
using stacking_test::VMStack;
using stacking_test::VMStackable;
using stacking_test::VMStackableBatchMulti;
namespace States = Modules::CustomerSystem::CustomerShop::States;

// A shop: a burger showcase with one wait point at (0, 0, 4) behind a line at (0, 0, 2), a
// counter selling burgers and fries at (4, 0, 0) behind a line at (4, 0, -2), two exits.
class ShopTest : public CustomerTest {
protected:
    // The prefab is built first and the pool with its spawn point last. No step runs here, so a
    // test can still unlock orders, stock the showcase or switch stations off before the first
    // customer appears.
    ShopTest() {
        engine::GameObject& t = Create("Shopper");
        t.transform().SetPosition(glm::vec3(0, -100, 0));
        shopper = &t.AddComponent<VMCustomerShop>();
        t.AddComponent<GoalWalker>();
        VMStack& carried = MakeStack(glm::vec3(0, -100, 0));
        carried.transform().SetParent(&t.transform(), true);
        shopper->stack = &carried;
        // Both products are possible orders, but a customer draws only from those that are
        // unlocked. With no Unlock call the order stays null.
        shopper->orderVariants = {burger, fries};
        // A single choice of clothes makes SelectedClothes predictable, so a test can tell the
        // starting outfit from a burger put on later.
        shopper->clothesVariants = {crate};
        engine().scenes().DontDestroyOnLoad(t);

        engine::GameObject& sc = Create("Showcase");
        sc.transform().SetPosition(glm::vec3(0, 0, 5));
        showcase = &sc.AddComponent<VMStackableBatchMulti>();
        showcase->allowed.emplace_back(burger);
        showcase->Capacity.SetValue(8);
        sc.AddComponent<ComponentStackableShowcase>();
        engine::GameObject& wp = Create("Wait point");
        wp.transform().SetParent(&sc.transform(), false);
        // The position is set after parenting and is a world position: one metre in front of the
        // showcase at z 5.
        wp.transform().SetPosition(glm::vec3(0, 0, 4));
        waitPoint = &wp.AddComponent<CustomerWaitPoint>();

        engine::GameObject& line = Create("Showcase line");
        line.transform().SetPosition(glm::vec3(0, 0, 2));
        line.AddComponent<TransformQueue>();
        line.AddComponent<CustomerDispatcherShowcaseWaitPoints>();

        engine::GameObject& cb = Create("Counter");
        // The counter stays inactive until its nodes and levels are filled in, so activation finds
        // them set.
        cb.SetActive(false);
        counter = &cb.AddComponent<ModelCashbox>();
        cb.transform().SetPosition(glm::vec3(4, 0, 0));
        // Progress 1 means a staffed till that serves by itself. A test sets this node to 0 to
        // take the cashier away.
        cashier = &MakeNode("cashier", 1);
        counter->nodeCashier = cashier;
        counter->cashierSleepAllowed.node = cashier;
        counter->cashierSleepAllowed.range = {1, 0, false};  // never sleeps
        counter->nodeCashierUpgrade.node = &MakeNode("counter", 0);
        // The one level gives a sale of one second, on which the waits of 1.1 and 1.2 seconds in
        // the tests rest.
        counter->nodeCashierUpgrade.levels = {{1.0f}};
        cb.SetActive(true);

        engine::GameObject& cl = Create("Checkout line");
        cl.SetActive(false);
        cl.transform().SetPosition(glm::vec3(4, 0, -2));
        cl.AddComponent<TransformQueue>();
        checkout = &cl.AddComponent<CustomerDispatcherCashbox>();
        checkout->productVariants = {burger, fries};
        checkout->items = {counter};
        cl.SetActive(true);

        // The exits differ only in the sign of x, which is how the test of repeated visits tells
        // them apart.
        exits[0] = &MakeExit(glm::vec3(-6, 0, -6));
        exits[1] = &MakeExit(glm::vec3(6, 0, -6));

        kind = &MakeKind(nullptr, {1}, 100.0f);
        kind->prefab = shopper;
        // From here it is 8 m to the showcase line and 2 m more to the wait point, so at 5 m/s a
        // customer needs about 2 seconds. The time limits in the tests leave room beyond that.
        MakePoint(*kind, glm::vec3(0, 0, -6));
    }

    CustomerExitPoint& MakeExit(glm::vec3 at) {
        engine::GameObject& go = Create("Exit");
        go.transform().SetPosition(at);
        return go.AddComponent<CustomerExitPoint>();
    }
    // OnValue is called by hand with level 1, so no progression node has to drive the unlocker.
    // Call this before the first Step, because the customer spawned there already has its order.
    void Unlock(StackableDefinition* type) {
        engine::GameObject& go = Create("Unlocker");
        auto& unlocker = go.AddComponent<OrderVariantUnlocker>();
        unlocker.definition = type;
        unlocker.OnValue(1);
    }
    // Gives null while no customer is out. The downcast holds because the pool's prefab is a
    // VMCustomerShop. Fetch the pointer after a Step, since the customer is spawned by stepping.
    VMCustomerShop* Live() {
        return kind->Current.empty() ? nullptr : static_cast<VMCustomerShop*>(kind->Current[0].Get());
    }
    template <class S>
    bool In(VMCustomerShop& c) {
        // The cast also accepts states derived from S, and a missing state simply gives false.
        return dynamic_cast<S*>(c.Fsm.State().get()) != nullptr;
    }
    // Steps until the customer stands in state S (at most `seconds`).
    template <class S>
    bool StepUntil(VMCustomerShop& c, double seconds) {
        // Seconds become whole steps, so 5 seconds is at most 300 steps. The state is tested
        // before stepping, so a customer already in S costs no step.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (In<S>(c)) return true;
            Step();
        }
        // One more look after the loop counts a state that was reached on the very last step.
        return In<S>(c);
    }

    VMCustomerShop* shopper = nullptr;
    VMStackableBatchMulti* showcase = nullptr;
    CustomerWaitPoint* waitPoint = nullptr;
    ModelCashbox* counter = nullptr;
    CustomerDispatcherCashbox* checkout = nullptr;
    Modules::Progression::ProgressionNode* cashier = nullptr;
    CustomerExitPoint* exits[2] = {};
    CustomerPoolManager* kind = nullptr;
};

// The visit is followed in order: waiting at an empty showcase, taking the item, paying, walking
// to an exit and returning to the pool. Each stage starts from where the one before left the
// customer, so the blocks cannot be reordered.
TEST_F(ShopTest, AVisitTakesTheOrderPaysItsCostWhenTakenAndLeavesByAnExit) {
    Unlock(burger);
    Step();
    VMCustomerShop* c = Live();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Order.Get(), burger) << "fries are not unlocked";
    EXPECT_EQ(c->SelectedClothes.Value().Get(), crate);
    EXPECT_EQ(c->PayAmount, 0);
    ASSERT_TRUE(StepUntil<States::SCustomerShopWaitPointUse>(*c, 5));
    EXPECT_TRUE(waitPoint->IsBusy.Value());
    StepSeconds(1);
    EXPECT_TRUE(In<States::SCustomerShopWaitPointUse>(*c)) << "an empty showcase keeps it waiting";

    VMStackable& item = Spawn(burger);
    // The upgrade is set before the item goes on the showcase, so it is part of the cost the
    // customer takes on.
    item.Upgrade1.SetValue(1.0f);
    showcase->Append(item);
    Land();
    // The cost is noted before the customer picks the item up, to have a figure that later changes
    // to the item cannot touch.
    const int32_t cost = item.TotalCost();
    EXPECT_GT(cost, 0);
    ASSERT_TRUE(StepUntil<States::SCustomerShopCheckoutUse>(*c, 5));
    EXPECT_FALSE(waitPoint->IsBusy.Value());
    EXPECT_FALSE(waitPoint->IsReserved.Value());
    EXPECT_EQ(c->PayAmount, cost) << "the bill is the cost as taken";
    // The item changes while the customer is already at the till. A bill worked out from the item
    // at payment would pick this change up.
    item.Upgrade2.SetValue(1.0f);
    EXPECT_EQ(c->PayAmount, cost) << "a later upgrade does not change the bill";
    ASSERT_NE(c->stack->TopItem(), nullptr);
    EXPECT_EQ(c->stack->TopItem(), &item) << "a customer that is not dirty carries its item out";
    EXPECT_TRUE(counter->IsServing.Value());

    StepSeconds(1.2);
    EXPECT_FALSE(counter->IsServing.Value()) << "paid after one second's sale";
    // The comparison is exact, so the goal must be an exit's own position and not a point near it.
    const glm::vec3 exitAt = c->NavigationTarget.Value().Position;
    EXPECT_TRUE(exitAt == exits[0]->Tf().position() || exitAt == exits[1]->Tf().position());
    // From the checkout line the near exit is about 4.5 m away and the far one about 10.8 m, or
    // 2.2 seconds of walking, so 4 seconds covers either draw.
    StepSeconds(4);
    EXPECT_FALSE(c->gameObject().activeSelf()) << "back in its pool";
    EXPECT_EQ(kind->CurrentCount(), 0);
    // The carried item has to be gone by now, or the pooled customer would start its next visit
    // with it.
    EXPECT_EQ(c->stack->TopItem(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Shop customer"));
}

TEST_F(ShopTest, AnUnstaffedCounterKeepsTheCustomerUntilThePlayerServes) {
    Unlock(burger);
    cashier->Progress.SetValue(0);
    for (int i = 0; i < 2; ++i) {
        VMStackable& item = Spawn(burger);
        showcase->Append(item);
    }
    Land();
    Step();
    VMCustomerShop* c = Live();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(StepUntil<States::SCustomerShopCheckoutUse>(*c, 10));
    // This is three times the length of a sale, so a counter that served without a cashier would
    // have finished by now.
    StepSeconds(3);
    EXPECT_TRUE(In<States::SCustomerShopCheckoutUse>(*c)) << "nobody at the till";
    // The player's entry is emitted straight into the channel, with no body walking into a
    // trigger. No exit follows, so one entry has to be enough for the whole sale.
    counter->ChannelTriggerServe.Emit(SignalTrigger(nullptr, playerInvoker, TriggerState::Enter));
    StepSeconds(1.1);
    EXPECT_FALSE(In<States::SCustomerShopCheckoutUse>(*c));
}

// An unlock outlives the object that made it, so this test relies on starting with none in force.
TEST_F(ShopTest, ACustomerWithNothingToOrderWalksOut) {
    Step();
    ASSERT_NE(Live(), nullptr);
    EXPECT_EQ(Live()->Order.Get(), nullptr) << "nothing is unlocked";
    // Both exits are 6 m from the spawn point, about 1.2 seconds away.
    StepSeconds(4);
    EXPECT_EQ(kind->CurrentCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no order variant is unlocked"));
}

TEST_F(ShopTest, ACustomerWithNowhereToPayWalksOutWithItsItem) {
    Unlock(burger);
    // Only the dispatcher is switched off. The counter itself stays active, yet without its
    // dispatcher the customer has no checkout to go to.
    checkout->SetEnabled(false);
    showcase->Append(Spawn(burger));
    Land();
    Step();
    ASSERT_NE(Live(), nullptr);
    // The way to the wait point is 10 m and from there to either exit about 11.7 m, so the visit
    // takes some 4.3 seconds of walking.
    StepSeconds(8);
    EXPECT_EQ(kind->CurrentCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "there is no checkout"));
    EXPECT_FALSE(counter->IsServing.Value());
}

TEST_F(ShopTest, TwoVisitsOfOnePooledCustomerGoAlikeAndExitsAreDrawnAtRandom) {
    Unlock(burger);
    // The cooldown is shortened so that the next visit begins within the 120 steps, or 2 seconds,
    // allowed below.
    kind->timer.minCooldown = 1;
    int byExit[2] = {0, 0};
    VMCustomerShop* first = nullptr;
    for (int visit = 0; visit < 8; ++visit) {
        SCOPED_TRACE(visit);
        VMStackable& item = Spawn(burger);
        showcase->Append(item);
        Land();
        for (int i = 0; i < 120 && !Live(); ++i) Step();
        VMCustomerShop* c = Live();
        ASSERT_NE(c, nullptr);
        if (!first) first = c;
        EXPECT_EQ(c, first) << "the pooled customer comes back";
        // On later visits this is the same object that was billed last time, so a total left over
        // from that visit would show up here.
        EXPECT_EQ(c->PayAmount, 0) << "a fresh bill";
        ASSERT_TRUE(StepUntil<States::SCustomerShopCheckoutUse>(*c, 10));
        EXPECT_EQ(c->PayAmount, item.TotalCost());
        StepSeconds(1.2);
        // The goal has to be read after the sale ends and before the customer is removed, while it
        // still points to the chosen exit.
        const glm::vec3 goal = c->NavigationTarget.Value().Position;
        ++byExit[goal.x < 0 ? 0 : 1];
        for (int i = 0; i < 300 && c->gameObject().activeSelf(); ++i) Step();
        ASSERT_FALSE(c->gameObject().activeSelf()) << "removed at its exit";
    }
    // If each exit is equally likely, all eight visits fall on one side with a chance of 2 in 256,
    // so a fixed choice is caught with little risk of a false failure.
    EXPECT_GT(byExit[0], 0);
    EXPECT_GT(byExit[1], 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ShopTest, AWaitPointDestroyedOnTheWaySendsTheCustomerOut) {
    Unlock(burger);
    Step();
    VMCustomerShop* c = Live();
    ASSERT_NE(c, nullptr);
    // Three steps are a quarter of a metre, so the customer is on its way but has not reached the
    // wait point, as the check on IsBusy confirms.
    Step(3);
    ASSERT_FALSE(waitPoint->IsBusy.Value());
    engine().Destroy(&waitPoint->gameObject());
    StepSeconds(8);
    EXPECT_EQ(kind->CurrentCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "its wait point is gone"));
}

TEST_F(ShopTest, UnlockedOrdersStayForTheRun) {
    EXPECT_FALSE(OrderVariantUnlocker::Unlocked(fries));
    engine::GameObject& go = Create("Unlocker");
    auto& unlocker = go.AddComponent<OrderVariantUnlocker>();
    unlocker.definition = fries;
    unlocker.OnValue(0);
    EXPECT_FALSE(OrderVariantUnlocker::Unlocked(fries)) << "level 0 unlocks nothing";
    unlocker.OnValue(2);
    // The unlocker is destroyed and a step is run before asking again, so the answer cannot come
    // from the live component.
    engine().Destroy(&go);
    Step();
    EXPECT_TRUE(OrderVariantUnlocker::Unlocked(fries));
}

}  // namespace
}  // namespace customer_test

namespace customer_test {
namespace {

// A washroom at (-4, 0, 0) dressing burgers, behind a line at (-4, 0, -2), with a coin stack and
// a garbage pile.
class DirtyShopTest : public ShopTest {
protected:
    // The base constructor has already built the shop but spawned nobody, so marking the prefab
    // dirty here reaches the first customer too.
    DirtyShopTest() {
        shopper->dirty = true;
        engine::GameObject& go = Create("Washroom");
        go.SetActive(false);
        go.transform().SetPosition(glm::vec3(-4, 0, 0));
        room = &go.AddComponent<Modules::CustomerRooms::FittingRoom>();
        room->_duration = 1.0f;
        room->_targetStackables = {burger};
        coins = &Create("Coins").AddComponent<Modules::Looting::ModelLootableBatch>();
        room->_lootableBatch = coins;
        room->_serviceFee.node = &MakeNode("washroom", 0);
        // With the node at progress 0 the single level applies, so each dressing should leave 7 in
        // the coin stack.
        room->_serviceFee.levels = {7};
        garbage = &MakeBatch({crate}, 8, glm::vec3(-6, 0, 0));
        room->_garbageBatch = garbage;
        go.SetActive(true);
        engine::GameObject& line = Create("Washroom line");
        line.SetActive(false);
        line.transform().SetPosition(glm::vec3(-4, 0, -2));
        line.AddComponent<TransformQueue>();
        fitting = &line.AddComponent<Modules::CustomerRooms::CustomerDispatcherFitting>();
        fitting->productVariants = {burger};
        fitting->items = {room};
        line.SetActive(true);
    }
    Modules::CustomerRooms::FittingRoom* room = nullptr;
    Modules::CustomerRooms::CustomerDispatcherFitting* fitting = nullptr;
    Modules::Looting::ModelLootableBatch* coins = nullptr;
    VMStackableBatchMulti* garbage = nullptr;
};

TEST_F(DirtyShopTest, ADirtyCustomerWearsItsItemFromTheSuitChangeAndPaysFeeAndBill) {
    Unlock(burger);
    Step();
    VMCustomerShop* c = Live();
    ASSERT_NE(c, nullptr);
    VMStackable& item = Spawn(burger);
    item.Skin.SetValue(3);
    item.Upgrade2.SetValue(1.0f);
    showcase->Append(item);
    Land();
    // The item returns to its pool during dressing, so its cost is noted here for comparison with
    // the bill at the end.
    const int32_t cost = item.TotalCost();
    ASSERT_TRUE(StepUntil<States::SCustomerShopDressUse>(*c, 8));
    EXPECT_TRUE(c->IsDressing.Value());
    EXPECT_TRUE(room->InProgress.Value());
    EXPECT_EQ(c->SelectedClothes.Value().Get(), crate) << "not before the suit change";
    // The guard stops the wait after 120 steps, twice the room's one-second duration, so a stuck
    // room fails the checks below and does not hang the run.
    int guard = 0;
    while (room->Progress.Value() < 0.3f && guard++ < 120) Step();
    // One more step lets the customer react to the progress that was just reached.
    Step();
    EXPECT_EQ(c->SelectedClothes.Value().Get(), burger);
    EXPECT_EQ(c->Skin.Value(), 3);
    EXPECT_FLOAT_EQ(c->Upgrade2.Value(), 1.0f);
    EXPECT_EQ(c->stack->TopItem(), nullptr) << "the item went back to its pool";
    ASSERT_TRUE(StepUntil<States::SCustomerShopCheckoutUse>(*c, 5));
    EXPECT_FALSE(c->IsDressing.Value());
    EXPECT_FALSE(room->InProgress.Value());
    EXPECT_EQ(coins->Amount.Value(), 7) << "the room's fee";
    // The garbage has to land on its pile before the room counts as polluted, and a polluted room
    // is not available to the next customer.
    Land();
    EXPECT_TRUE(room->IsPolluted.Value()) << "garbage left behind";
    EXPECT_FALSE(room->CheckAvailabile());
    StepSeconds(1.2);
    // Dressing consumed the item, but the bill fixed when it was taken still stands, separate from
    // the room's fee.
    EXPECT_EQ(c->PayAmount, cost) << "and the bill at checkout";
    EXPECT_FALSE(counter->IsServing.Value());
}

TEST_F(DirtyShopTest, WithoutADressDispatcherListingTheOrderItGoesToCheckout) {
    // The dispatcher stays active and still lists burgers, but as an undressing one it no longer
    // suits a customer who wants to put its item on.
    fitting->type = Modules::CustomerRooms::DressingType::Undress;
    Unlock(burger);
    Step();
    VMCustomerShop* c = Live();
    ASSERT_NE(c, nullptr);
    showcase->Append(Spawn(burger));
    Land();
    ASSERT_TRUE(StepUntil<States::SCustomerShopCheckoutUse>(*c, 8));
    EXPECT_EQ(room->PassedCustomersCount.Value(), 0);
    // Exactly one warning is expected, so a customer that repeated its search on every step would
    // fail here.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no fitting room dresses its order"), 1);
}

}  // namespace
}  // namespace customer_test
