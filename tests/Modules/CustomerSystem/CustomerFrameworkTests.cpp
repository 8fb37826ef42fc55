// Spawn timelines of the customer kinds, and the checkout counter's sale table.
#include <gtest/gtest.h>

#include <cmath>

#include "Modules/CustomerSystem/BindClothesActive.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/CustomerSystem/CustomerFixture.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(customer_test::TestCustomer, "TestCustomer");

namespace customer_test {
namespace {

using Modules::CustomerSystem::BindClothesActive;
using Modules::CustomerSystem::CustomerPoolManager;
using Modules::CustomerSystem::ModelCashbox;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerInvoker;
using Modules::TriggerSystem::TriggerState;

using SpawnTest = CustomerTest;

// Follows one kind with a cooldown of 1 s through a maximum of 0, a rise to 2, a full set and a
// removal. The timer keeps running while the maximum holds spawning back, so a place that opens
// later is filled on the next frame.
TEST_F(SpawnTest, MaximumZeroHoldsBackUntilTheLevelRisesAndARemovalSpawnsAtOnce) {
    auto& maxNode = MakeNode("max", 0);
    CustomerPoolManager& kind = MakeKind(&maxNode, {0, 2});
    MakePoint(kind, glm::vec3(3, 0, 4));
    StepSeconds(2);
    EXPECT_EQ(kind.CurrentCount(), 0) << "a maximum of 0 spawns nothing";

    // Level 1 selects the second entry of {0, 2}, a maximum of 2.
    maxNode.Progress.SetValue(1);
    Step();
    ASSERT_EQ(kind.CurrentCount(), 1) << "the timer ran out long ago";
    auto* first = static_cast<TestCustomer*>(kind.Current[0].Get());
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->PoolManager.Get(), &kind);
    EXPECT_TRUE(first->NavigationTarget.Value().Warp);
    EXPECT_EQ(first->NavigationTarget.Value().Position, glm::vec3(3, 0, 4));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Customer spawned: customer_diner (1/2)"));

    // The first spawn restarted the timer: 0.9 s is still short of the 1 s cooldown, and 0.9 + 0.2
    // = 1.1 s is past it.
    StepSeconds(0.9);
    EXPECT_EQ(kind.CurrentCount(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(kind.CurrentCount(), 2);
    StepSeconds(3);
    EXPECT_EQ(kind.CurrentCount(), 2) << "a full set waits";

    // Removal takes effect within the call: the count and the active flag change before the next
    // frame.
    first->Remove();
    EXPECT_EQ(kind.CurrentCount(), 1);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "back in its pool";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Customer left: customer_diner (1/2)"));
    Step();
    ASSERT_EQ(kind.CurrentCount(), 2) << "no new cooldown after the removal";
    // The remaining customer moved up to index 0, and the returning one was added at the end.
    EXPECT_EQ(kind.Current[1].Get(), first) << "the pooled customer comes back";
    EXPECT_EQ(first->inits, 2);
}

TEST_F(SpawnTest, AMissingUnlockNodeNeverSpawns) {
    // With a maximum of 3 and a cooldown of 1 s, three seconds would be enough to spawn if the
    // missing node counted as unlocked.
    CustomerPoolManager& kind = MakeKind(nullptr, {3});
    kind.unlockCondition.node = nullptr;
    MakePoint(kind);
    StepSeconds(3);
    EXPECT_EQ(kind.CurrentCount(), 0);
}

// Each point advances the shared timer every frame, so a cooldown of 1 s passes in 0.5 s. Spawns
// fall at about 0, 0.5 and 1.0 s, which gives two after 0.55 s and three after 1.05 s.
TEST_F(SpawnTest, TwoListingPointsRunTheTimerDownTwiceAsFast) {
    CustomerPoolManager& kind = MakeKind(nullptr, {10});
    MakePoint(kind, glm::vec3(1, 0, 0));
    MakePoint(kind, glm::vec3(2, 0, 0));
    StepSeconds(0.55);
    EXPECT_EQ(kind.CurrentCount(), 2);
    StepSeconds(0.5);
    EXPECT_EQ(kind.CurrentCount(), 3);
}

TEST_F(SpawnTest, APrewarmAtFifteenTimesSpeedFillsTheRestaurant) {
    CustomerPoolManager& kind = MakeKind(nullptr, {100});
    MakePoint(kind);
    // One second of frames now covers about 15 s of game time, enough for about 15 customers at
    // one a second. The bounds leave room for the first spawn and for rounding to frames.
    engine::Time::SetTimeScale(15);
    StepSeconds(1);
    // The time scale is static, so it is put back before anything else runs.
    engine::Time::SetTimeScale(1);
    EXPECT_GE(kind.CurrentCount(), 14);
    EXPECT_LE(kind.CurrentCount(), 16);
}

TEST_F(SpawnTest, ALevelUnloadMidVisitEmptiesCurrentWithoutErrorsAndSpawningGoesOn) {
    CustomerPoolManager& kind = MakeKind(nullptr, {2});
    MakePoint(kind);
    Step();
    ASSERT_EQ(kind.CurrentCount(), 1);
    (void)engine().scenes().LoadSceneAsync(0);
    Step(5);
    EXPECT_EQ(kind.CurrentCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    // The old spawn point went with its scene, so the kind needs a new one. The template is still
    // there because it was kept across loads.
    MakePoint(kind);
    StepSeconds(1.1);
    EXPECT_EQ(kind.CurrentCount(), 1) << "the pool's holder is made again";
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

class ClothesModel : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<engine::Ref<stacking_test::StackableDefinition>> Clothes;
    Core::MVVM::ObservableData<float> Upgrade1{0.0f};
    // These names are the ones the bindings below look up in their property fields.
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        v.Property("Clothes", Clothes);
        v.Property("Upgrade1", Upgrade1);
    }
};

TEST_F(SpawnTest, ClothesShowForTheSelectedTypeWithinTheirRangesAndKeepListeningWhileHidden) {
    engine::GameObject& customer = Create("Customer");
    auto& model = customer.AddComponent<ClothesModel>();
    engine::GameObject& coat = Create("Coat");
    coat.transform().SetParent(&customer.transform(), false);
    // The coat stays inactive while its binding is filled in, so that the binding first runs with
    // all its references set.
    coat.SetActive(false);
    auto& bind = coat.AddComponent<BindClothesActive>();
    bind.reference.viewModel = &model;
    bind.reference.property = "Clothes";
    bind.definition = burger;
    bind.upgrade1.viewModel = &model;
    bind.upgrade1.property = "Upgrade1";
    bind.range1 = {0.5f, 1.0f, false};
    // Activating the coat starts the binding, which at once switches its own object off again
    // because no clothes are selected.
    coat.SetActive(true);
    EXPECT_FALSE(coat.activeSelf()) << "nothing selected";
    model.Clothes.SetValue(burger);
    // Upgrade1 is still 0, below the range of 0.5 to 1.
    EXPECT_FALSE(coat.activeSelf()) << "upgrade out of range";
    model.Upgrade1.SetValue(0.75f);
    EXPECT_TRUE(coat.activeSelf()) << "unused channels do not hide it";
    model.Clothes.SetValue(fries);
    EXPECT_FALSE(coat.activeSelf());
    // Upgrade1 is still 0.75, so the type alone decides here. The binding must not drop its
    // listeners when its object is switched off, or the coat could never come back.
    model.Clothes.SetValue(burger);
    EXPECT_TRUE(coat.activeSelf()) << "still listening while hidden";
}

class CashboxTest : public CustomerTest {
protected:
    // The counter is filled in while inactive and then enabled, so it starts with its nodes and
    // tables in place. The cashier node is also kept in the fixture for tests that raise its
    // level.
    ModelCashbox& MakeCashbox(float cooldown, int cashierLevel, bool sleepAllowed = true) {
        engine::GameObject& go = Create("Counter");
        go.SetActive(false);
        auto& c = go.AddComponent<ModelCashbox>();
        cashier = &MakeNode("cashier", cashierLevel);
        c.nodeCashier = cashier;
        c.cashierSleepAllowed.node = cashier;
        // The range holds the cashier levels at which sleep is allowed. {1, 1} matches level 1
        // only, while {1, 0} is empty, so that cashier never sleeps.
        c.cashierSleepAllowed.range = {1, sleepAllowed ? 1 : 0, false};
        c.nodeCashierUpgrade.node = &MakeNode("counter", 0);
        c.nodeCashierUpgrade.levels = {{cooldown}};
        go.SetActive(true);
        return c;
    }
    // Steps frames with the customer at the counter; the number of completed sales.
    int Sell(ModelCashbox& c, double seconds) {
        int sales = 0;
        // Rounds up to whole frames. The tiny subtraction keeps a product just above a whole
        // number, through rounding error, from adding a frame.
        const int frames = static_cast<int>(std::ceil(seconds * 60 - 1e-9));
        for (int i = 0; i < frames; ++i) {
            Step();
            // RunCheckout moves the sale on, so it is called once a frame, as by a customer
            // standing at the counter.
            if (c.RunCheckout()) ++sales;
        }
        return sales;
    }
    // Emits on the counter's channel directly, without moving anyone into a trigger zone. The flag
    // selects the serving zone or the cashier's zone.
    void Signal(ModelCashbox& c, bool serve, TriggerInvoker& who, TriggerState state) {
        (serve ? c.ChannelTriggerServe : c.ChannelTriggerCashier).Emit(SignalTrigger(nullptr, &who, state));
    }
    Modules::Progression::ProgressionNode* cashier = nullptr;
};

TEST_F(CashboxTest, WhoStaffsTheCounter) {
    struct Case {
        const char* name;
        int cashierLevel;
        bool sleepAllowed;
        bool playerServes;
        bool helperServes;
        double waitFirst;  // seconds before the customer arrives
        // A sale ends only once its progress is above 1, which takes 60 or 61 frames at a cooldown
        // of 1 s. The 600 frames therefore hold 9 or 10 sales, and the check accepts one more than
        // the table says.
        int sales;         // in 10 s of 1 s sales
    };
    const Case cases[] = {
        {"nobody", 0, true, false, false, 0, 0},
        {"player", 0, true, true, false, 0, 9},
        {"helper player", 0, true, false, true, 0, 0},
        {"cashier awake", 1, true, false, false, 0, 9},
        {"cashier asleep", 1, true, false, false, 26, 0},
        {"cashier never sleeping", 1, false, false, false, 26, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ModelCashbox& c = MakeCashbox(1.0f, k.cashierLevel, k.sleepAllowed);
        // 26 s is longer than the latest moment at which the cashier falls asleep, 25 s.
        StepSeconds(k.waitFirst);
        if (k.playerServes) Signal(c, true, *playerInvoker, TriggerState::Enter);
        if (k.helperServes) Signal(c, true, *helperInvoker, TriggerState::Enter);
        const int sales = Sell(c, 10);
        EXPECT_GE(sales, k.sales);
        EXPECT_LE(sales, k.sales + 1);
        if (k.sales == 0) {
            EXPECT_FALSE(c.IsWorking.Value());
        }
        // Switches this counter off before the next row makes its own.
        c.gameObject().SetActive(false);
    }
}

TEST_F(CashboxTest, TheCashierSleepsAfterHisActiveTimeAndTheCashierZoneWakesHim) {
    ModelCashbox& c = MakeCashbox(1.0f, 1);
    int awakened = 0;
    auto onAwake = [&] { ++awakened; };
    c.CashierAwake.AddListener(engine::Listener<void()>::Fn(onAwake));
    // 19.9 s lies just before the earliest moment for sleep, and 19.9 + 5.2 = 25.1 s just after
    // the latest, so the two checks enclose the random active time.
    StepSeconds(19.9);
    EXPECT_TRUE(c.CashierActive.Value());
    StepSeconds(5.2);
    EXPECT_FALSE(c.CashierActive.Value()) << "asleep 20 to 25 s after hiring";
    EXPECT_FALSE(c.HasOperator());

    Signal(c, false, *helperInvoker, TriggerState::Enter);
    Step();
    EXPECT_FALSE(c.CashierActive.Value()) << "a helper does not wake him";
    Signal(c, false, *playerInvoker, TriggerState::Enter);
    // The event fires while the signal is handled, before any frame is stepped. CashierActive is
    // checked only after the next frame.
    EXPECT_EQ(awakened, 1);
    Step();
    EXPECT_TRUE(c.CashierActive.Value());
    // 1800 frames are 30 s, longer than the longest active time. Stay signals neither extend that
    // time nor raise the awake event again; only an Enter wakes him.
    for (int i = 0; i < 30 * 60; ++i) {
        Signal(c, false, *playerInvoker, TriggerState::Stay);
        Step();
    }
    EXPECT_FALSE(c.CashierActive.Value()) << "standing in the zone does not keep him awake";
    EXPECT_EQ(awakened, 1);

    cashier->Progress.SetValue(2);
    Step();
    EXPECT_TRUE(c.CashierActive.Value()) << "an upgrade wakes him";
}

TEST_F(CashboxTest, ASaleKeepsItsProgressAndOnlyThePlayersSalesAreReported) {
    ModelCashbox& c = MakeCashbox(1.0f, 1);
    int reported = 0;
    auto onCheckout = [&] { ++reported; };
    c.PlayerCheckout.AddListener(engine::Listener<void()>::Fn(onCheckout));
    StepSeconds(26);  // the cashier sleeps
    Signal(c, true, *playerInvoker, TriggerState::Enter);
    // Half of the 1 s sale is done, which leaves progress near 0.5.
    EXPECT_EQ(Sell(c, 0.5), 0);
    const float progress = c.SellCooldown.Value();
    EXPECT_NEAR(progress, 0.5f, 0.02f);
    Signal(c, true, *helperInvoker, TriggerState::Exit);
    EXPECT_TRUE(c.IsOperated()) << "a helper leaving does not clear the player";
    Signal(c, true, *playerInvoker, TriggerState::Exit);
    EXPECT_EQ(Sell(c, 2), 0);
    // Compared exactly, because nothing may touch the progress while the counter has no operator.
    EXPECT_EQ(c.SellCooldown.Value(), progress) << "an unstaffed sale keeps its progress";

    Signal(c, false, *playerInvoker, TriggerState::Enter);  // wake the cashier
    // The sale goes on from about 0.5, so 0.6 s is enough to finish it. Starting again from 0 it
    // would not be.
    EXPECT_EQ(Sell(c, 0.6), 1);
    EXPECT_EQ(reported, 0) << "the cashier's sale is not the player's";
    Signal(c, true, *playerInvoker, TriggerState::Enter);
    // The few frames left over from the last call have already begun this sale, and 1.1 s
    // completes it but not a second one.
    EXPECT_EQ(Sell(c, 1.1), 1);
    EXPECT_EQ(reported, 1) << "reported while the player serves, cashier awake or not";
}

TEST_F(CashboxTest, ExactlyOneDoesNotCompleteAndAZeroCooldownSellsAtOnce) {
    // With a cooldown of 1e9 s a frame adds about 1.7e-11, which is lost in a float next to 1.
    // Progress stays at exactly 1, so the check shows that the comparison is strict.
    ModelCashbox& c = MakeCashbox(1e9f, 0);
    Signal(c, true, *playerInvoker, TriggerState::Enter);
    c.SellCooldown.SetValue(1.0f);
    EXPECT_FALSE(c.RunCheckout()) << "1 is not above 1";
    EXPECT_EQ(c.SellCooldown.Value(), 1.0f);
    // At a cooldown of 1 s the next call lifts progress above 1, which completes the sale and sets
    // progress back to 0.
    c.nodeCashierUpgrade.levels = {{1.0f}};
    EXPECT_TRUE(c.RunCheckout());
    EXPECT_EQ(c.SellCooldown.Value(), 0.0f);
    c.nodeCashierUpgrade.levels = {{0.0f}};
    EXPECT_TRUE(c.RunCheckout()) << "a zero cooldown ends the sale on its first frame";
    c.nodeCashierUpgrade.levels = {};
    EXPECT_TRUE(c.RunCheckout()) << "an empty table too";
}

TEST_F(CashboxTest, AvailableWhileNeitherReservedNorServing) {
    ModelCashbox& c = MakeCashbox(1.0f, 0);
    EXPECT_TRUE(c.CheckAvailabile());
    c.IsReserved.SetValue(true);
    EXPECT_FALSE(c.CheckAvailabile());
    // Cleared first, so that serving alone has to block the counter.
    c.IsReserved.SetValue(false);
    c.IsServing.SetValue(true);
    EXPECT_FALSE(c.CheckAvailabile());
}

TEST_F(CashboxTest, TheBillGoesOntoTheCoinStack) {
    ModelCashbox& c = MakeCashbox(1.0f, 0);
    engine::GameObject& customer = Create("Payer");
    c.Pay(customer.transform(), 5);
    c.Pay(customer.transform(), 5);
    // Two payments without a stack give one warning between them.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no coin stack"), 1);
    auto& stack = Create("Coins").AddComponent<Modules::Looting::ModelLootableBatch>();
    c.batch = &stack;
    c.Pay(customer.transform(), 5);
    // Only the third payment arrives; the two made before there was a stack are not added later.
    EXPECT_EQ(stack.Amount.Value(), 5);
}

}  // namespace
}  // namespace customer_test
