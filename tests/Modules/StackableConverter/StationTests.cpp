// Converters on the fixed step (operate zone, operator, tables, channels, the 15x prewarm),
// the bin's landings, and showcase capacity with its wait points.
#include <algorithm>
#include <vector>

#include "Modules/Player/ModelPlayer.h"
#include "Modules/StackableConverter/ModelStackableConverterUpgraded.h"
#include "Modules/StackableRecycler/ComponentStackableRecycler.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/Stacking/StackingFixture.h"
#include "engine/Time.h"

namespace stacking_test {
namespace {

using Modules::Player::ModelPlayer;
using Modules::Progression::ProgressionNode;
using Modules::StackableConverter::ModelStackableConverterUpgraded;
using Modules::StackableRecycler::ComponentStackableRecycler;
using Modules::StackableShowcase::ComponentStackableShowcase;
using Modules::StackableShowcase::CustomerWaitPoint;
using Modules::Stacking::Core::StackableUpgradeType;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerInvoker;
using Modules::TriggerSystem::TriggerState;

// The constructor sets up one player and one worker, both with a TriggerInvoker, and MakeConverter
// then builds the machine and its two batches. Nobody walks into the operate zone here: Signal
// emits the zone's event by hand, so a test decides who enters or leaves and between which steps.
class ConverterTest : public StackingTest {
protected:
    ConverterTest() {
        engine::GameObject& playerGo = Create("Player");
        player = &playerGo.AddComponent<ModelPlayer>();
        playerInvoker = &playerGo.AddComponent<TriggerInvoker>();
        engine::GameObject& workerGo = Create("Worker");
        workerGo.AddComponent<VMStackableBatchMulti>();  // some other model
        workerInvoker = &workerGo.AddComponent<TriggerInvoker>();
        workerGo.transform().SetPosition(glm::vec3(50, 0, 0));
        playerGo.transform().SetPosition(glm::vec3(-50, 0, 0));
    }

    // Builds the machine switched off, fills in its fields and only then activates it, so start-up
    // code meets finished tables and references. Both rows of each table hold the same number:
    // moving capNode to level 1 hires the operator and leaves duration and capacity as they were.
    // The input is made with capacity 0 and gets its real one from the table, 3 for the default
    // 3.9.
    ModelStackableConverterUpgraded& MakeConverter(float seconds, float capacity = 3.9f) {
        input = &MakeBatch({burger}, 0, glm::vec3(0, 0, 0));
        output = &MakeBatch({fries}, 1, glm::vec3(3, 0, 0));
        engine::GameObject& go = Create("Fryer");
        go.SetActive(false);
        engine::GameObject& point = Create("Point");
        point.transform().SetParent(&go.transform(), false);
        point.transform().SetLocalPosition(glm::vec3(1.5f, 1, 0));
        auto& converter = go.AddComponent<ModelStackableConverterUpgraded>();
        converter.tableDuration.node = capNode;
        converter.tableDuration.levels = {seconds, seconds};
        converter.tableCapacity.node = capNode;
        converter.tableCapacity.levels = {capacity, capacity};
        converter.operatorHired.node = capNode;  // hired from level 1
        converter.operatorHired.range = {1, 100, false};
        converter.conversionPoint = &point.transform();
        converter.source = input;
        converter.result = output;
        go.SetActive(true);
        return converter;
    }

    void Signal(ModelStackableConverterUpgraded& c, TriggerInvoker& who, TriggerState state) {
        c.TriggerOperate.Emit(SignalTrigger(nullptr, &who, state));
    }

    ModelPlayer* player = nullptr;
    TriggerInvoker* playerInvoker = nullptr;
    TriggerInvoker* workerInvoker = nullptr;
    // Null until MakeConverter has run, so a test must call it before touching either batch.
    VMStackableBatchMulti* input = nullptr;
    VMStackableBatchMulti* output = nullptr;
};

TEST_F(ConverterTest, WorksOnlyWhileThePlayerIsInsideAndKeepsTheChannels) {
    ModelStackableConverterUpgraded& c = MakeConverter(1.0f);
    EXPECT_EQ(input->Capacity.Value(), 3) << "3.9 rounds down";
    VMStackable& raw = Spawn(burger);
    // The channels get values that differ from each other and from 0, so a product that lost or
    // swapped one of them fails the comparison at the end.
    raw.Upgrade1.SetValue(1.0f);
    raw.Upgrade3.SetValue(0.5f);
    raw.Skin.SetValue(2);
    input->Append(raw);
    Step();
    // Loading takes two steps: the first picks the item as ProcessedItem, the second sets IsLoaded
    // and shows the zone. With nobody inside, the loaded machine still does not work.
    EXPECT_EQ(c.ProcessedItem.Get(), &raw);
    EXPECT_FALSE(c.IsLoaded.Value()) << "loaded from the next frame's reload";
    Step();
    EXPECT_TRUE(c.IsLoaded.Value());
    EXPECT_TRUE(c.TriggerVisible.Value());
    EXPECT_FALSE(c.IsWork.Value());

    Signal(c, *workerInvoker, TriggerState::Enter);
    StepSeconds(0.5);
    EXPECT_FALSE(c.PlayerWorks.Value()) << "a worker does not operate the machine";
    EXPECT_EQ(c.Progress.Value(), 0.0f);

    Signal(c, *playerInvoker, TriggerState::Enter);
    // Steps are 1/60 s, so 30 of them make 0.5 s, half of the one-second conversion.
    Step(30);
    EXPECT_TRUE(c.IsWork.Value());
    EXPECT_NEAR(c.Progress.Value(), 0.5f, 1e-3f);
    Signal(c, *workerInvoker, TriggerState::Exit);
    EXPECT_TRUE(c.PlayerWorks.Value()) << "a worker leaving changes nothing";
    Signal(c, *playerInvoker, TriggerState::Exit);
    Step();
    EXPECT_EQ(c.Progress.Value(), 0.0f) << "stepping out loses the progress";
    Signal(c, *playerInvoker, TriggerState::Enter);
    Signal(c, *playerInvoker, TriggerState::Stay);
    // A fresh conversion needs about 60 steps. After 58 nothing may be out, after 61 the product
    // must be; the gap leaves room for a step of rounding. Had the earlier 30 steps been kept, the
    // item would have finished long before the 58th.
    Step(58);
    EXPECT_EQ(output->Amount.Value(), 0);
    Step(3);
    ASSERT_EQ(output->Amount.Value(), 1);
    VMStackable* product = output->Items.back().Get();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->Definition.Get(), fries);
    EXPECT_EQ(product->Upgrade1.Value(), 1.0f);
    EXPECT_EQ(product->Upgrade3.Value(), 0.5f);
    EXPECT_EQ(product->Skin.Value(), 2);
    EXPECT_EQ(c.ProcessedItem.Get(), nullptr);
    EXPECT_FALSE(raw.Visible.Value() && raw.gameObject().activeSelf()) << "the raw item went back to its pool";
}

TEST_F(ConverterTest, AnHiredOperatorRunsItAloneWithTheZoneHidden) {
    ModelStackableConverterUpgraded& c = MakeConverter(0.5f);
    for (int i = 0; i < 3; ++i) input->Append(Spawn(burger));
    capNode->SetProgress(1, false);
    Step(2);
    EXPECT_TRUE(c.IsLoaded.Value());
    EXPECT_FALSE(c.TriggerVisible.Value());
    EXPECT_TRUE(c.IsWork.Value());
    // Three items at 0.5 s each need 1.5 s plus a few loading steps, which fits in 2 s.
    StepSeconds(2);
    EXPECT_EQ(output->Amount.Value(), 3) << "the output's capacity (1) is not consulted";
    EXPECT_EQ(input->Amount.Value(), 0);
}

TEST_F(ConverterTest, ANonPositiveDurationFinishesAtOnce) {
    ModelStackableConverterUpgraded& c = MakeConverter(0.0f);
    input->Append(Spawn(burger));
    capNode->SetProgress(1, false);
    // Three steps cover picking, loading and finishing. Progress has to read 0 afterwards, so a
    // zero duration must not leave an undefined fraction behind.
    Step(3);
    EXPECT_EQ(output->Amount.Value(), 1);
    EXPECT_EQ(c.Progress.Value(), 0.0f);
}

TEST_F(ConverterTest, OneSecondConversionsAtFifteenfoldPoolMidFlightItemsCleanly) {
    MakeConverter(1.0f);
    capNode->SetProgress(1, false);
    std::vector<VMStackable*> raw;
    for (int i = 0; i < 3; ++i) {
        raw.push_back(&Spawn(burger));
        input->Append(*raw.back());
    }
    // Twenty steps at 15x are 5 s of game time. Each one-second conversion takes about 4 steps, so
    // all three fit with the loading steps between them, while a flight in real time would need 18
    // steps.
    engine::Time::SetTimeScale(15.0f);
    Step(20);  // 1/3 s of real time: each item is pooled before its 0.3 s flight to the point ends
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(output->Amount.Value(), 3);
    EXPECT_EQ(input->Amount.Value(), 0);
    for (VMStackable* item : raw) {
        // The pool may hand a returned burger out again as a fries product. An active raw item is
        // therefore accepted only when the output holds it, and then it must carry the new
        // definition.
        const bool reused = std::find_if(output->Items.begin(), output->Items.end(),
                                         [&](const auto& r) { return r.Get() == item; }) != output->Items.end();
        EXPECT_TRUE(!item->gameObject().activeSelf() || reused) << "each raw item went back to its pool";
        if (reused) {
            EXPECT_EQ(item->Definition.Get(), fries);
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    // Flights may still be running at the first count. Once they have ended, the log is counted
    // again for one that touched a pooled item.
    Land();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

class RecyclerTest : public StackingTest {};

TEST_F(RecyclerTest, PoolsEveryItemInTheOrderItLands) {
    engine::GameObject& go = Create("Bin");
    go.AddComponent<VMStackableBatchMulti>().allowed = {burger, fries};
    auto& bin = go.AddComponent<ComponentStackableRecycler>();
    int recycled = 0;
    bin.OnRecycle.AddListener(decltype(bin.OnRecycle)::CommandListener::Fn([&] { ++recycled; }));
    EXPECT_EQ(bin.Batch().Capacity.Value(), 1);
    EXPECT_TRUE(bin.Batch().TakesTransfers());
    VMStackable& first = Spawn(burger);
    bin.Batch().Append(first);
    EXPECT_TRUE(bin.Batch().TakesTransfers()) << "a full bin still takes carried items";
    StepSeconds(0.1);
    VMStackable& second = Spawn(fries);
    bin.Batch().Append(second);
    // The flight lasts 0.3 s. After this step 0.32 s have passed since the first item was thrown
    // and 0.22 s since the second, so only the first may be gone; 0.15 s later the second has had
    // 0.37 s.
    StepSeconds(0.22);
    EXPECT_EQ(recycled, 1);
    EXPECT_FALSE(first.gameObject().activeSelf()) << "the first to land goes first";
    EXPECT_TRUE(second.gameObject().activeSelf()) << "the one in flight is left alone";
    EXPECT_TRUE(second.IsFlying());
    StepSeconds(0.15);
    EXPECT_EQ(recycled, 2);
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_EQ(bin.Batch().Amount.Value(), 0);
}

class ShowcaseTest : public StackingTest {};

TEST_F(ShowcaseTest, CapacityFollowsTheNodeAndWaitPointsTakeFromIt) {
    engine::GameObject& go = Create("Showcase");
    go.SetActive(false);
    auto& batch = go.AddComponent<VMStackableBatchMulti>();
    batch.allowed = {burger, fries};
    auto& showcase = go.AddComponent<ComponentStackableShowcase>();
    showcase.capacityTable.node = capNode;
    showcase.capacityTable.levels = {2, 4};
    engine::GameObject& spot = Create("Spot");
    spot.transform().SetParent(&go.transform(), false);
    auto& point = spot.AddComponent<CustomerWaitPoint>();
    go.SetActive(true);
    EXPECT_EQ(batch.Capacity.Value(), 2);
    capNode->SetProgress(1, false);
    EXPECT_EQ(batch.Capacity.Value(), 4);
    EXPECT_EQ(point.Showcase(), &showcase);
    EXPECT_TRUE(CustomerWaitPoint::Set().Contains(&point));

    struct Flags {
        bool reserved, busy, available;
    };
    // The four cases are all combinations of the two flags. The last one leaves both set, and the
    // extraction below still succeeds: TryExtract does not depend on them.
    for (const Flags f : {Flags{false, false, true}, Flags{true, false, false}, Flags{false, true, false}, Flags{true, true, false}}) {
        point.IsReserved.SetValue(f.reserved);
        point.IsBusy.SetValue(f.busy);
        EXPECT_EQ(point.CheckAvailabile(), f.available) << f.reserved << f.busy;
    }

    VMStackable& b = Spawn(burger);
    // Only b has this channel at 1, so the second filter can return no other item; the finished
    // channel is also where its cost of 3 comes from.
    b.Upgrade1.SetValue(1.0f);
    batch.Append(b);
    batch.Append(Spawn(burger));
    Land();
    VMStackable* taken = nullptr;
    EXPECT_FALSE(point.TryExtract([&](VMStackable& i) { return i.Definition.Get() == fries; }, taken));
    EXPECT_EQ(taken, nullptr);
    EXPECT_EQ(batch.Amount.Value(), 2) << "a filter matching nothing changes nothing";
    ASSERT_TRUE(point.TryExtract([](VMStackable& i) { return i.Upgrade1.Value() >= 1.0f; }, taken));
    EXPECT_EQ(taken, &b);
    EXPECT_EQ(taken->TotalCost(), 3);
    EXPECT_EQ(batch.Amount.Value(), 1);
}

TEST_F(ShowcaseTest, AWaitPointWithoutShowcaseIsNeverAvailable) {
    // Neither call may fail badly without a showcase, even with a null filter, and together they
    // log a single warning.
    auto& point = Create("Stray spot").AddComponent<CustomerWaitPoint>();
    VMStackable* taken = nullptr;
    EXPECT_FALSE(point.CheckAvailabile());
    EXPECT_FALSE(point.TryExtract(nullptr, taken));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no ComponentStackableShowcase"), 1);
}

}  // namespace
}  // namespace stacking_test

namespace stacking_test {
namespace {

// A pooled item must come back with no trace of its last flight. Each round passes a burger
// through the same stack into the same bin, and from the second round on the pool can supply the
// one the bin returned. If it kept old flight state, its landing would be missed and the count
// would fall behind round + 1.
TEST_F(RecyclerTest, AnItemPooledByTheBinFliesAgainWhenReused) {
    engine::GameObject& go = Create("Bin");
    go.AddComponent<VMStackableBatchMulti>().allowed = {burger};
    auto& bin = go.AddComponent<ComponentStackableRecycler>();
    int recycled = 0;
    bin.OnRecycle.AddListener(decltype(bin.OnRecycle)::CommandListener::Fn([&] { ++recycled; }));
    VMStack& stack = MakeStack(glm::vec3(0, 0, -5));
    for (int round = 0; round < 3; ++round) {
        VMStackable& item = Spawn(burger);
        stack.Append(item);
        Land();
        VMStackable* carried = nullptr;
        ASSERT_TRUE(stack.TryExtractQuery([](VMStackable&) { return true; }, carried));
        bin.Batch().Append(*carried);
        StepSeconds(0.5);
        EXPECT_EQ(recycled, round + 1) << "round " << round;
        EXPECT_EQ(bin.Batch().Amount.Value(), 0) << "round " << round;
    }
}

}  // namespace
}  // namespace stacking_test
