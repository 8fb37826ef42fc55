// Laundry customers' visits on the fixed step: the self-service path through the washing and
// ironing machines, the conveyor paths with and without a shower, and what a customer does
// when part of the laundry is missing.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Modules/CustomerRooms/CustomerDispatcherFitting.h"
#include "Modules/CustomerRooms/CustomerDispatcherShower.h"
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerRooms/ShowerRoom.h"
#include "Modules/CustomerSystem/CustomerExitPoint.h"
#include "Modules/CustomerSystem/CustomerFixture.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryCheckoutUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryDressDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryDressUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySelfServiceIroningUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySelfServiceWashingUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryShowerUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySplitService.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryTakeDressUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryUndressUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/VMCustomerLaundry.h"
#include "Modules/CustomerSystem/Dispatching/BatchDirtyClothes.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherCashbox.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherDirtyBatch.h"
#include "Modules/CustomerSystem/Dispatching/CustomerDispatcherShowcaseWaitPoints.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/SelfServiceMachine/CustomerDispatcherSelfServiceMachine.h"
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "engine/TypeRegistry.h"

namespace customer_test {

// Walks its object towards the customer's goal at 5 m/s (warps jump), standing in for the agent.
class LaundryGoalWalker : public Core::MVVM::ZelBehaviour {
public:
    // Does nothing for a customer without a pool manager. Otherwise it moves the object in a
    // straight line, ignoring obstacles.
    void Update() override {
        auto* customer = gameObject().GetComponent<Modules::CustomerSystem::ACustomer>();
        if (!customer || !customer->PoolManager.Get()) return;
        const Modules::Navigation::NavMeshTarget goal = customer->NavigationTarget.Value();
        glm::vec3 at = transform().position();
        // Keeps the object's own height, so only the distance along the floor counts.
        const glm::vec3 to(goal.Position.x, at.y, goal.Position.z);
        // The length of one frame's walk at 60 frames a second, about 0.083 m.
        const float stepLength = 5.0f / 60.0f;
        // Landing on the goal within one step prevents overshooting, and it also keeps normalize
        // from being given a zero vector when the customer is already there.
        if (goal.Warp || glm::distance(at, to) <= stepLength) at = to;
        else at += glm::normalize(to - at) * stepLength;
        transform().SetPosition(at);
    }
};

}  // namespace customer_test

ENGINE_REGISTER_COMPONENT(customer_test::LaundryGoalWalker, "LaundryGoalWalker");

namespace customer_test {
namespace {

using Modules::CustomerRooms::CustomerDispatcherFitting;
using Modules::CustomerRooms::CustomerDispatcherShower;
using Modules::CustomerRooms::DressingType;
using Modules::CustomerRooms::FittingRoom;
using Modules::CustomerRooms::ShowerRoom;
using Modules::CustomerSystem::CustomerExitPoint;
using Modules::CustomerSystem::CustomerPoolManager;
using Modules::CustomerSystem::ModelCashbox;
using Modules::CustomerSystem::CustomerLaundry::VMCustomerLaundry;
using Modules::CustomerSystem::Dispatching::BatchDirtyClothes;
using Modules::CustomerSystem::Dispatching::CustomerDispatcherCashbox;
using Modules::CustomerSystem::Dispatching::CustomerDispatcherDirtyBatch;
using Modules::CustomerSystem::Dispatching::CustomerDispatcherShowcaseWaitPoints;
using Modules::CustomerSystem::Dispatching::TransformQueue;
using Modules::Looting::ModelLootableBatch;
using Modules::SelfServiceMachine::CustomerDispatcherSelfServiceMachine;
using Modules::SelfServiceMachine::ModelSelfServiceMachine;
using Modules::SelfServiceMachine::SelfMachineType;
using Modules::StackableShowcase::ComponentStackableShowcase;
using Modules::StackableShowcase::CustomerWaitPoint;
using stacking_test::StackableDefinition;
using stacking_test::VMStack;
using stacking_test::VMStackable;
using stacking_test::VMStackableBatchMulti;
namespace States = Modules::CustomerSystem::CustomerLaundry::States;

// A laundry along the z axis: clothes are fries and crates, towels are burgers. Undressing
// room, washer, ironer, dirty basket, towel and clothes showcases, shower, dressing room and a
// counter that never sleeps, each with its line; two exits.
class LaundryTest : public CustomerTest {
protected:
    // Builds the whole laundry before any customer exists. Tests then change the template, the
    // stock or the lines, and after that let the first customer in, since a spawned customer is a
    // copy of the template as it is at that moment.
    LaundryTest() {
        engine::GameObject& t = Create("Launderer");
        t.transform().SetPosition(glm::vec3(0, -100, 0));
        launderer = &t.AddComponent<VMCustomerLaundry>();
        t.AddComponent<LaundryGoalWalker>();
        // The carried stack is a child of the template, so each copy of the customer comes with a
        // stack of its own.
        VMStack& carried = MakeStack(glm::vec3(0, -100, 0));
        carried.transform().SetParent(&t.transform(), true);
        launderer->stack = &carried;
        // A single variant makes the type a customer arrives in certain; tests that need more
        // replace the list.
        launderer->clothesVariants = {fries};
        launderer->towelDefinition = burger;
        engine().scenes().DontDestroyOnLoad(t);

        undressRoom = &MakeRoom("Undress room", glm::vec3(-4, 0, 0), DressingType::Undress, undressLine);
        washer = &MakeMachine("Washer", SelfMachineType::Washing, glm::vec3(4, 0, 0), 3, washing);
        ironer = &MakeMachine("Ironer", SelfMachineType::Ironing, glm::vec3(8, 0, 0), 2, ironing);

        engine::GameObject& bk = Create("Basket");
        bk.transform().SetPosition(glm::vec3(0, 0, 6));
        basket = &bk.AddComponent<VMStackableBatchMulti>();
        basket->allowed = {fries, crate};
        basket->Capacity.SetValue(20);
        bk.AddComponent<BatchDirtyClothes>();
        dirtyLine = &Line<CustomerDispatcherDirtyBatch>("Basket line", glm::vec3(0, 0, 4));

        towels = &MakeShowcase("Towels", glm::vec3(-3, 0, 10), {burger});
        clothes = &MakeShowcase("Clothes", glm::vec3(3, 0, 10), {fries, crate});
        Line<CustomerDispatcherShowcaseWaitPoints>("Showcase line", glm::vec3(0, 0, 8));

        engine::GameObject& sh = Create("Shower");
        // Kept inactive until duration, fee, coin stack and garbage pile are set, so that the room
        // is enabled complete. The rooms, machines and counter are built the same way.
        sh.SetActive(false);
        sh.transform().SetPosition(glm::vec3(-6, 0, 12));
        shower = &sh.AddComponent<ShowerRoom>();
        shower->_duration = 1.0f;
        showerCoins = &Create("Shower coins").AddComponent<ModelLootableBatch>();
        shower->_lootableBatch = showerCoins;
        shower->_serviceFee.node = &MakeNode("shower", 0);
        shower->_serviceFee.levels = {4};
        showerGarbage = &MakeBatch({crate}, 8, glm::vec3(-8, 0, 12));
        shower->_garbageBatch = showerGarbage;
        sh.SetActive(true);
        showerLine = &Line<CustomerDispatcherShower>("Shower line", glm::vec3(-6, 0, 10));

        dressRoom = &MakeRoom("Dress room", glm::vec3(4, 0, 14), DressingType::Dress, dressLine);

        engine::GameObject& cb = Create("Counter");
        cb.SetActive(false);
        cb.transform().SetPosition(glm::vec3(0, 0, 18));
        counter = &cb.AddComponent<ModelCashbox>();
        auto* cashier = &MakeNode("cashier", 1);
        counter->nodeCashier = cashier;
        counter->cashierSleepAllowed.node = cashier;
        // An empty range: no level is both at least 1 and at most 0.
        counter->cashierSleepAllowed.range = {1, 0, false};  // never sleeps
        counter->nodeCashierUpgrade.node = &MakeNode("counter", 0);
        counter->nodeCashierUpgrade.levels = {{1.0f}};
        counterCoins = &Create("Counter coins").AddComponent<ModelLootableBatch>();
        counter->batch = counterCoins;
        cb.SetActive(true);
        checkout = &Line<CustomerDispatcherCashbox>("Checkout line", glm::vec3(0, 0, 16), [&](CustomerDispatcherCashbox& d) {
            d.productVariants = {fries, crate};
            // The counter has to exist before its line, because the line is given it here, before
            // being enabled.
            d.items = {counter};
        });

        for (glm::vec3 at : {glm::vec3(-6, 0, 20), glm::vec3(6, 0, 20)}) {
            engine::GameObject& go = Create("Exit");
            go.transform().SetPosition(at);
            go.AddComponent<CustomerExitPoint>();
        }
        // At most one customer at a time, and 100 s until the next, so a test sees a single visit
        // unless it lowers the cooldown.
        kind = &MakeKind(nullptr, {1}, 100.0f);
        // Replaces the plain test customer that MakeKind put in, before the first spawn.
        kind->prefab = launderer;
        MakePoint(*kind, glm::vec3(0, 0, -6));
    }

    // A dispatcher of type D on a line object, set up by `setup` before it is enabled.
    template <class D>
    D& Line(const char* name, glm::vec3 at, const std::function<void(D&)>& setup = {}) {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        go.transform().SetPosition(at);
        // The queue is added before the dispatcher on the same object, and both become active only
        // after setup has run.
        go.AddComponent<TransformQueue>();
        D& dispatcher = go.AddComponent<D>();
        if (setup) setup(dispatcher);
        go.SetActive(true);
        return dispatcher;
    }
    FittingRoom& MakeRoom(const char* name, glm::vec3 at, DressingType type, CustomerDispatcherFitting*& line) {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        go.transform().SetPosition(at);
        FittingRoom& room = go.AddComponent<FittingRoom>();
        room._duration = 1.0f;
        room._targetStackables = {fries, crate};
        go.SetActive(true);
        // Capturing the local room by reference is fine here because Line calls the setup before
        // it returns and does not keep it.
        line = &Line<CustomerDispatcherFitting>(name, at - glm::vec3(0, 0, 2), [&](CustomerDispatcherFitting& d) {
            d.type = type;
            d.productVariants = {fries, crate};
            d.items = {&room};
        });
        return room;
    }
    ModelSelfServiceMachine& MakeMachine(const char* name, SelfMachineType type, glm::vec3 at, int32_t fee,
                                         CustomerDispatcherSelfServiceMachine*& line) {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        go.transform().SetPosition(at);
        ModelSelfServiceMachine& machine = go.AddComponent<ModelSelfServiceMachine>();
        machine._type = type;
        machine._duration = 2.0f;
        machine._upgradeDuration = 1.0f;
        machine._targetStackables = {fries, crate};
        machine._serviceFee.node = &MakeNode(name, 0);
        machine._serviceFee.levels = {fee};
        // Each machine has its own coins, which lets a test tell the washer's fee from the
        // ironer's.
        machine._lootableBatch = &Create("Machine coins").AddComponent<ModelLootableBatch>();
        go.SetActive(true);
        line = &Line<CustomerDispatcherSelfServiceMachine>(name, at - glm::vec3(0, 0, 2),
                                                            [&](CustomerDispatcherSelfServiceMachine& d) {
                                                                d.type = type;
                                                                d.items = {&machine};
                                                            });
        return machine;
    }
    VMStackableBatchMulti& MakeShowcase(const char* name, glm::vec3 at, std::initializer_list<StackableDefinition*> allowed) {
        engine::GameObject& sc = Create(name);
        sc.transform().SetPosition(at);
        VMStackableBatchMulti& batch = sc.AddComponent<VMStackableBatchMulti>();
        for (StackableDefinition* a : allowed) batch.allowed.emplace_back(a);
        batch.Capacity.SetValue(8);
        sc.AddComponent<ComponentStackableShowcase>();
        engine::GameObject& wp = Create("Wait point");
        // Parented first and then given a world position, so the customer waits 1 m in front of
        // the showcase.
        wp.transform().SetParent(&sc.transform(), false);
        wp.transform().SetPosition(at - glm::vec3(0, 0, 1));
        wp.AddComponent<CustomerWaitPoint>();
        return batch;
    }
    void Stock(VMStackableBatchMulti& showcase, StackableDefinition* type, int count = 1) {
        for (int i = 0; i < count; ++i) showcase.Append(Spawn(type));
        // Run once after the whole batch, so that the items have arrived before a test counts
        // them.
        Land();
    }

    // Null while nobody is in the laundry. The cast holds because this kind's prefab is a
    // VMCustomerLaundry.
    VMCustomerLaundry* Live() {
        return kind->Current.empty() ? nullptr : static_cast<VMCustomerLaundry*>(kind->Current[0].Get());
    }
    template <class S>
    bool In(VMCustomerLaundry& c) {
        // A customer without a state gives false, because dynamic_cast of a null pointer is null.
        return dynamic_cast<S*>(c.Fsm.State().get()) != nullptr;
    }
    // Looks at the state between frames and once more after the last step, so a state entered on
    // the final frame still counts. A state that is entered and left within a single frame goes
    // unseen.
    template <class S>
    bool StepUntil(VMCustomerLaundry& c, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (In<S>(c)) return true;
            Step();
        }
        return In<S>(c);
    }
    // Steps until the visit ends (the customer is back in its pool).
    bool StepUntilGone(VMCustomerLaundry& c, double seconds) {
        // Stops as soon as the customer is inactive. The reference stays usable because the
        // customer is pooled, not destroyed.
        for (int i = 0; i < static_cast<int>(seconds * 60) && c.gameObject().activeSelf(); ++i) Step();
        return !c.gameObject().activeSelf();
    }
    // One frame is enough, since the first customer does not wait for the cooldown. Settings on
    // the template have to be made before this call.
    VMCustomerLaundry& Arrive() {
        Step();
        VMCustomerLaundry* c = Live();
        // Throws because gtest's ASSERT macros need a function that returns void, and this one
        // returns a reference.
        if (!c) throw std::runtime_error("no laundry customer came in");
        return *c;
    }

    VMCustomerLaundry* launderer = nullptr;
    FittingRoom* undressRoom = nullptr;
    FittingRoom* dressRoom = nullptr;
    CustomerDispatcherFitting* undressLine = nullptr;
    CustomerDispatcherFitting* dressLine = nullptr;
    ModelSelfServiceMachine* washer = nullptr;
    ModelSelfServiceMachine* ironer = nullptr;
    CustomerDispatcherSelfServiceMachine* washing = nullptr;
    CustomerDispatcherSelfServiceMachine* ironing = nullptr;
    VMStackableBatchMulti* basket = nullptr;
    CustomerDispatcherDirtyBatch* dirtyLine = nullptr;
    VMStackableBatchMulti* towels = nullptr;
    VMStackableBatchMulti* clothes = nullptr;
    ShowerRoom* shower = nullptr;
    CustomerDispatcherShower* showerLine = nullptr;
    ModelLootableBatch* showerCoins = nullptr;
    VMStackableBatchMulti* showerGarbage = nullptr;
    ModelCashbox* counter = nullptr;
    ModelLootableBatch* counterCoins = nullptr;
    CustomerDispatcherCashbox* checkout = nullptr;
    CustomerPoolManager* kind = nullptr;
};

TEST_F(LaundryTest, SelfServiceWashesAndIronsItsOwnClothesPaysEachMachineAndABillOfNothing) {
    launderer->selfService = true;
    for (int visit = 0; visit < 2; ++visit) {  // the second visit reuses every state object
        SCOPED_TRACE(visit);
        // Lowered from 100 s so that the second visit starts within the 180 frames, or 3 s,
        // allowed below.
        kind->timer.minCooldown = 1;
        VMCustomerLaundry* c = nullptr;
        for (int i = 0; i < 180 && !(c = Live()); ++i) Step();
        ASSERT_NE(c, nullptr);
        // A skin other than the default makes it visible later that the clothes taken off and put
        // back on are the same item.
        c->Skin.SetValue(2);
        EXPECT_EQ(c->SelectedClothes.Value().Get(), fries);
        ASSERT_TRUE(StepUntil<States::SCustomerLaundryUndressUse>(*c, 5));
        EXPECT_TRUE(c->IsDressing.Value());
        EXPECT_TRUE(undressRoom->InProgress.Value());
        ASSERT_TRUE(StepUntil<States::SCustomerLaundrySelfServiceWashingUse>(*c, 5));
        EXPECT_EQ(c->SelectedClothes.Value().Get(), nullptr) << "undressed";
        EXPECT_FALSE(c->IsDressing.Value());
        EXPECT_FALSE(undressRoom->InProgress.Value());
        EXPECT_TRUE(washer->IsUsed.Value());

        ASSERT_TRUE(StepUntil<States::SCustomerLaundrySelfServiceIroningUse>(*c, 5));
        // Nobody collects the coins, so they add up over the visits: 3 after the first and 6 after
        // the second.
        EXPECT_EQ(washer->LootableBatch()->Amount.Value(), 3 * (visit + 1)) << "the washer's fee";
        EXPECT_FALSE(washer->IsUsed.Value());
        Land();
        // After landing, the clothes may be waiting in the ironer or already being ironed; both
        // are right.
        EXPECT_TRUE(ironer->InProgress.Value() || ironer->IsStackLoaded.Value());
        ASSERT_TRUE(StepUntil<States::SCustomerLaundryDressUse>(*c, 6));
        EXPECT_EQ(ironer->LootableBatch()->Amount.Value(), 2 * (visit + 1)) << "the ironer's fee";
        EXPECT_EQ(c->SelectedClothes.Value().Get(), fries) << "its own clothes again";
        EXPECT_EQ(c->Skin.Value(), 2) << "the item kept the customer's skin";
        EXPECT_FLOAT_EQ(c->Upgrade1.Value(), 1.0f);
        EXPECT_FLOAT_EQ(c->Upgrade3.Value(), 1.0f);
        EXPECT_FLOAT_EQ(c->Upgrade4.Value(), 1.0f) << "ironed";
        EXPECT_EQ(c->stack->TopItem(), nullptr) << "worn, not carried";
        ASSERT_TRUE(StepUntil<States::SCustomerLaundryCheckoutUse>(*c, 5));
        // A self-service customer owes nothing at the counter, yet it still takes the counter's
        // time for a full sale.
        EXPECT_TRUE(counter->IsServing.Value()) << "it still waits for the sale";
        ASSERT_TRUE(StepUntilGone(*c, 8));
        EXPECT_EQ(c->PayAmount, 0);
        EXPECT_EQ(counterCoins->Amount.Value(), 0);
        // The self-service path leaves the conveyor's shower and basket untouched.
        EXPECT_EQ(shower->PassedCustomersCount.Value(), 0);
        EXPECT_EQ(basket->Amount.Value(), 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

// The machines are switched off but their lines stay active. The customer then skips washing and
// ironing without a warning, unlike when the line itself is missing.
TEST_F(LaundryTest, WithoutMachinesASelfServiceCustomerGoesStraightOnUnwashed) {
    launderer->selfService = true;
    washer->gameObject().SetActive(false);
    ironer->gameObject().SetActive(false);
    VMCustomerLaundry& c = Arrive();
    ASSERT_TRUE(StepUntil<States::SCustomerLaundryDressUse>(c, 8));
    EXPECT_EQ(washer->PassedCustomersCount.Value(), 0);
    EXPECT_EQ(ironer->PassedCustomersCount.Value(), 0);
    // Both upgrades are still 0, as no machine has worked on the clothes.
    EXPECT_FLOAT_EQ(c.Upgrade1.Value(), 0.0f);
    EXPECT_FLOAT_EQ(c.Upgrade4.Value(), 0.0f);
    EXPECT_EQ(c.SelectedClothes.Value().Get(), fries);
    ASSERT_TRUE(StepUntilGone(c, 10));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(LaundryTest, ADirtyConveyorCustomerHandsInItsClothesShowersAndPaysForCleanOnes) {
    launderer->dirty = true;
    launderer->clothesVariants = {fries, crate};
    // A dirty customer needs a towel before its shower, so one is put out.
    Stock(*towels, burger);
    VMStackable& clean = Spawn(crate);
    // The skin and Upgrade2 are set on the clean item so that the customer, once dressed, can be
    // seen to wear exactly this one.
    clean.Skin.SetValue(1);
    clean.Upgrade2.SetValue(1.0f);
    clothes->Append(clean);
    Land();
    // Read before the visit, so the bill is compared with the price the item had on the showcase.
    const int32_t cost = clean.TotalCost();
    VMCustomerLaundry& c = Arrive();
    EXPECT_TRUE(c.IsDirty.Value());
    // On entering the shower the customer has already undressed, filled the basket and used up its
    // towel, but it is still dirty: it only becomes clean when the shower ends.
    ASSERT_TRUE(StepUntil<States::SCustomerLaundryShowerUse>(c, 15));
    EXPECT_EQ(basket->Amount.Value(), 1) << "its clothes went into the basket";
    EXPECT_EQ(towels->Amount.Value(), 0);
    EXPECT_EQ(c.stack->TopItem(), nullptr) << "the towel is gone as the shower starts";
    EXPECT_TRUE(c.IsShowering.Value());
    EXPECT_TRUE(c.IsDirty.Value());
    ASSERT_TRUE(StepUntil<States::SCustomerLaundryTakeDressUse>(c, 5));
    EXPECT_FALSE(c.IsDirty.Value()) << "showered";
    EXPECT_FALSE(c.IsShowering.Value());
    // The fee table's only entry, paid once.
    EXPECT_EQ(showerCoins->Amount.Value(), 4) << "the shower's fee";
    Land();
    // Counted after landing, because the garbage has to reach its pile first.
    EXPECT_EQ(showerGarbage->Amount.Value(), 1) << "one garbage item left in the shower";
    EXPECT_TRUE(shower->IsPolluted.Value());
    ASSERT_TRUE(StepUntil<States::SCustomerLaundryCheckoutUse>(c, 8));
    EXPECT_EQ(c.PayAmount, cost) << "the clean clothes' cost as taken";
    EXPECT_EQ(c.SelectedClothes.Value().Get(), crate) << "not the type it came in";
    EXPECT_EQ(c.Skin.Value(), 1);
    EXPECT_FLOAT_EQ(c.Upgrade2.Value(), 1.0f);
    ASSERT_TRUE(StepUntilGone(c, 8));
    EXPECT_EQ(counterCoins->Amount.Value(), cost);
    // The conveyor path does not use the washing machine.
    EXPECT_EQ(washer->PassedCustomersCount.Value(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(LaundryTest, ACleanConveyorCustomerNeverVisitsTowelsOrShower) {
    // The towel is put out on purpose: that it is still there at the end shows the customer passed
    // it by, not that there was none to take.
    Stock(*towels, burger);
    VMStackable& clean = Spawn(fries);
    clean.Upgrade1.SetValue(1.0f);
    clothes->Append(clean);
    Land();
    VMCustomerLaundry& c = Arrive();
    ASSERT_TRUE(StepUntilGone(c, 30));
    EXPECT_EQ(shower->PassedCustomersCount.Value(), 0);
    EXPECT_EQ(towels->Amount.Value(), 1);
    EXPECT_EQ(clothes->Amount.Value(), 0);
    EXPECT_EQ(basket->Amount.Value(), 1);
    EXPECT_EQ(dressRoom->PassedCustomersCount.Value(), 1);
    EXPECT_EQ(counterCoins->Amount.Value(), clean.TotalCost());
    // Keeps the comparison above from passing with a cost of 0 on both sides.
    EXPECT_GT(counterCoins->Amount.Value(), 0);
}

TEST_F(LaundryTest, TheDressLineWaitsUntilADispatcherTakesTheClothesCarried) {
    launderer->selfService = true;
    // The only dressing line now takes crates, while the customer carries fries.
    dressLine->productVariants = {crate};
    VMCustomerLaundry& c = Arrive();
    ASSERT_TRUE(StepUntil<States::SCustomerLaundryDressDispatch>(c, 15));
    StepSeconds(3);
    EXPECT_TRUE(In<States::SCustomerLaundryDressDispatch>(c)) << "no time-out, no giving up";
    EXPECT_EQ(dressLine->Queue().IndexOf(c.Tf()), -1) << "not queued at a line that does not take fries";
    // Changed while the customer waits: it has to look at the lines again and join this one
    // without entering the state anew.
    dressLine->productVariants = {fries};
    ASSERT_TRUE(StepUntil<States::SCustomerLaundryDressUse>(c, 5));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// With one part of the laundry missing, the customer warns once and leaves by an exit.
enum class Missing { Undress, Washing, Ironing, Basket, Shower, Checkout };
// One row of the parameter table. The path is chosen so that the customer reaches the missing
// part: machines are used only in self-service, basket and shower only on the conveyor. The
// warning is matched as a part of the logged text.
struct MissingCase {
    const char* name;
    Missing part;
    bool selfService;
    const char* warning;
};
// The checkout row uses self-service because that customer brings its own clothes; no clean
// clothes are stocked, so one on the conveyor would not get as far as the counter.
const MissingCase kMissing[] = {
    {"Undress", Missing::Undress, false, "no fitting room undresses"},
    {"Washing", Missing::Washing, true, "no washing-machine line"},
    {"Ironing", Missing::Ironing, true, "no ironing-machine line"},
    {"Basket", Missing::Basket, false, "no dirty-clothes basket"},
    {"Shower", Missing::Shower, false, "no shower line"},
    {"Checkout", Missing::Checkout, true, "there is no checkout"},
};

class LaundryMissingTest : public LaundryTest, public ::testing::WithParamInterface<MissingCase> {
protected:
    // Removes a part in one of three ways: by giving the line another type, by deactivating it or
    // by destroying it. After the basket or shower case the field for that line must not be used
    // again.
    void TakeAway(Missing part) {
        switch (part) {
        case Missing::Undress: undressLine->type = DressingType::Dress; break;
        case Missing::Washing: washing->gameObject().SetActive(false); break;
        case Missing::Ironing: ironing->gameObject().SetActive(false); break;
        case Missing::Basket: engine().Destroy(&dirtyLine->gameObject()); break;
        case Missing::Shower: engine().Destroy(&showerLine->gameObject()); break;
        case Missing::Checkout: checkout->gameObject().SetActive(false); break;
        }
    }
};

TEST_P(LaundryMissingTest, TheCustomerWarnsOnceAndLeavesByAnExit) {
    const MissingCase& k = GetParam();
    // Brings the customer back within the 3 s that the second wait allows.
    kind->timer.minCooldown = 1;
    launderer->selfService = k.selfService;
    launderer->dirty = true;
    // Done before the first customer enters, so both visits find the part missing.
    TakeAway(k.part);
    Stock(*towels, burger, 2);  // one for each visit
    VMCustomerLaundry& first = Arrive();
    ASSERT_TRUE(StepUntilGone(first, 40));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, k.warning));
    // The same customer comes back and gives up again without a second warning.
    VMCustomerLaundry* again = nullptr;
    for (int i = 0; i < 180 && !(again = Live()); ++i) Step();
    // The same object from the pool, so whatever remembers the warning has to survive being
    // reused.
    ASSERT_EQ(again, &first);
    ASSERT_TRUE(StepUntilGone(first, 40));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, k.warning), 1);
    // The total is one as well, so giving up causes no other warning on the way out.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

// Uses the case name as the test's suffix, so a failure names the missing part instead of an
// index. gtest wants these names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Parts, LaundryMissingTest, ::testing::ValuesIn(kMissing),
                         [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace customer_test
