// Batches (places, fullness, extraction, types), one flight per item, the carousel's guards,
// batch interaction on the interactor's 0.1 s rhythm, and the fillers.
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "Modules/StackableBatchComponents/ComponentStackableBatchInitAmount.h"
#include "Modules/StackableBatchComponents/ComponentStackableBatchPrewarm.h"
#include "Modules/StackableBatchComponents/ComponentStackableSpawner.h"
#include "Modules/Stacking/Core/VMStackableBatchCarousel.h"
#include "engine/MathUtil.h"
#include "StackingFixture.h"

namespace stacking_test {
namespace {

TEST_F(StackingTest, GridPlacesFillRowsThenLayers) {
    VMStackableBatchMulti& batch = MakeBatch({burger}, 10, glm::vec3(0.0f));
    // Cells are one unit wide on a 2 by 2 floor centred on the batch. Z changes fastest, then x,
    // then the layer: index 3 is (0.5, 0, 0.5), and index 4 starts the next layer at y = 1, right
    // above index 0.
    const glm::vec3 expected[] = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 1, -0.5f}};
    for (int i = 0; i < 5; ++i) {
        glm::vec3 p, tangent, normal;
        ASSERT_TRUE(batch.GridPos(i, p, tangent, normal));
        EXPECT_NEAR(glm::distance(p, expected[i]), 0.0f, 1e-5f) << "index " << i;
    }
}

TEST_F(StackingTest, FullnessAndLabelFollowAmountAndCapacity) {
    VMStackableBatchMulti& batch = MakeBatch({burger}, 10);
    struct Case {
        int amount;
        bool full;
        const char* label;
    };
    // Carried from case to case: the batch grows from 9 to 10 to 12 items and is not emptied in
    // between. Append itself does not refuse at capacity, which is how the label gets to 12/10.
    int have = 0;
    for (const Case c : {Case{9, false, "9/10"}, Case{10, true, "10/10"}, Case{12, true, "12/10"}}) {
        while (have < c.amount) {
            batch.Append(Spawn(burger));
            ++have;
        }
        EXPECT_EQ(batch.IsFull.Value(), c.full) << c.label;
        EXPECT_EQ(batch.Label.Value(), c.label);
        EXPECT_FALSE(batch.IsEmpty.Value()) << "flying items count";
    }
    EXPECT_EQ(batch.PendingAmount, 12);
    Land();
    EXPECT_EQ(batch.PendingAmount, 0);
}

TEST_F(StackingTest, ArrivalsTakeTheLowestFreePlace) {
    VMStackableBatchMulti& batch = MakeBatch({burger, fries}, 10, glm::vec3(0.0f));
    VMStackable& a = Spawn(burger);
    VMStackable& b = Spawn(fries);
    VMStackable& c = Spawn(burger);
    for (VMStackable* item : {&a, &b, &c}) batch.Append(*item);
    Land();
    VMStackable* taken = nullptr;
    ASSERT_TRUE(batch.TryExtractQuery([this](VMStackable& s) { return s.Definition.Get() == fries; }, taken));
    EXPECT_EQ(taken, &b);
    EXPECT_EQ(batch.Label.Value(), "2/10");
    const glm::vec3 cPlace = c.Tf().position();
    VMStackable& d = Spawn(burger);
    batch.Append(d);
    Land();
    glm::vec3 second, tangent, normal;
    batch.GridPos(1, second, tangent, normal);
    EXPECT_NEAR(glm::distance(d.Tf().position(), second), 0.0f, 1e-4f) << "into the freed middle place";
    EXPECT_NEAR(glm::distance(c.Tf().position(), cPlace), 0.0f, 1e-5f) << "the others keep their places";
}

TEST_F(StackingTest, TakingOutOneGivenItem) {
    VMStackableBatchMulti& batch = MakeBatch({burger, fries}, 10);
    VMStackable& a = Spawn(burger);
    VMStackable& b = Spawn(fries);
    VMStackable& c = Spawn(burger);
    for (VMStackable* item : {&a, &b, &c}) batch.Append(*item);
    Land();
    ASSERT_TRUE(batch.TryExtract(b));
    ASSERT_EQ(batch.Items.size(), 2u);
    EXPECT_EQ(batch.Items[0].Get(), &a);
    EXPECT_EQ(batch.Items[1].Get(), &c);
    // Items closes up while Places keeps its values: entry i of Places is the grid place of entry
    // i of Items, so both lists must change together. After b leaves, c is entry 1 and still
    // stands at place 2.
    EXPECT_EQ(batch.Places, (std::vector<int32_t>{0, 2})) << "the others keep their places";
    EXPECT_EQ(batch.Label.Value(), "2/10");
    EXPECT_FALSE(batch.TryExtract(b)) << "already out";
    VMStackable& stray = Spawn(burger);
    EXPECT_FALSE(batch.TryExtract(stray)) << "never in";

    batch.Append(stray);
    // The refusal concerns the whole batch: a has already landed, yet it may not leave while stray
    // is in the air. With the flag off, stray itself can be taken, which brings three items down
    // to two.
    batch.denyConcurrentUse = true;
    EXPECT_FALSE(batch.TryExtract(a)) << "nothing leaves while an item flies in";
    batch.denyConcurrentUse = false;
    EXPECT_TRUE(batch.TryExtract(stray)) << "without the flag even one still flying";
    EXPECT_EQ(batch.Amount.Value(), 2);
}

TEST_F(StackingTest, ConcurrentUseAndWrongTypes) {
    VMStackableBatchMulti& batch = MakeBatch({burger}, 10);
    batch.Append(Spawn(burger));
    Land();
    batch.Append(Spawn(burger));
    batch.denyConcurrentUse = true;
    VMStackable* taken = nullptr;
    EXPECT_FALSE(batch.TryPop(taken)) << "nothing leaves while an item flies in";
    batch.denyConcurrentUse = false;
    EXPECT_TRUE(batch.TryPop(taken)) << "without the flag the last arrived goes, still flying";

    VMStackable& wrong = Spawn(fries);
    const int amount = batch.Amount.Value();
    const std::string label = batch.Label.Value();
    // EXPECT_THROW checks the exception's type and the inner catch its text; the rethrow is needed
    // for the outer macro to see the exception at all.
    EXPECT_THROW(
        {
            try {
                batch.Append(wrong);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Wrong stackable type");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_EQ(batch.Amount.Value(), amount);
    EXPECT_EQ(batch.Label.Value(), label);
    // The popped burger has not been given to anyone yet, so its flight still counts here; the
    // rejected item added nothing to that.
    EXPECT_EQ(batch.PendingAmount, 1);
    EXPECT_FALSE(wrong.IsFlying());
}

TEST_F(StackingTest, AnItemTakenMidFlightEndsInTheStackOnly) {
    VMStackableBatchMulti& batch = MakeBatch({burger}, 10);
    VMStack& stack = MakeStack();
    VMStackable& item = Spawn(burger);
    batch.Append(item);
    Step(5);
    int pushes = 0;
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&pushes};
    // Attached only after the item was thrown, so the one push counted comes from settling the
    // batch's flight when the stack takes the item over. A second push after Land would mean that
    // the old flight had reached the batch too.
    batch.OnPush.AddListener<&Counter::Hit>(&counter);
    VMStackable* taken = nullptr;
    ASSERT_TRUE(batch.TryPop(taken));
    stack.Append(*taken);
    EXPECT_EQ(batch.PendingAmount, 0) << "the batch's flight is settled at once";
    EXPECT_EQ(pushes, 1);
    Land();
    Step();
    EXPECT_EQ(stack.Count.Value(), 1);
    EXPECT_EQ(batch.Amount.Value(), 0);
    EXPECT_EQ(pushes, 1) << "the stale flight never lands in the batch";
    EXPECT_NEAR(glm::distance(item.Tf().position(), stack.jointRoot->transform().position()), 0.0f, 1e-4f);
    batch.OnPush.RemoveListener<&Counter::Hit>(&counter);

    // Returned to its pool mid-flight, then spawned again: the old flight moves nothing.
    batch.Append(*stack.Items.back().Get());
    // The line above gave the item to the batch without extracting it from the stack, so its entry
    // is cleared by hand; otherwise the item would be listed in two places.
    stack.Items.clear();
    Step(3);
    item.Remove();
    EXPECT_EQ(batch.PendingAmount, 0);
    VMStackable& again = Spawn(burger, glm::vec3(9, 9, 9));
    // The final check means something only if the pool returned the very object whose flight was
    // cut off.
    ASSERT_EQ(&again, &item);
    Land();
    EXPECT_NEAR(glm::distance(again.Tf().position(), glm::vec3(9, 9, 9)), 0.0f, 1e-5f);
}

TEST_F(StackingTest, CarouselWithoutCapacityOrLengthStepsZero) {
    engine::GameObject& go = Create("Carousel");
    auto& carousel = go.AddComponent<Modules::Stacking::Core::VMStackableBatchCarousel>();
    carousel.allowed.emplace_back(burger);
    // Step has to give a plain 0 for a capacity of 0 and also for a length of 0. A division by
    // zero could reach the item's position as NaN, hence the check at the end.
    EXPECT_EQ(carousel.Step(), 0.0f);
    carousel.Capacity.SetValue(4);
    EXPECT_EQ(carousel.Step(), 0.0f) << "no spline: length 0";
    carousel.Append(Spawn(burger));
    Land();
    const glm::vec3 p = carousel.Items[0]->Tf().position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
}

// ---- interaction ------------------------------------------------------------

TEST_F(StackingTest, AnExtractAreaGivesOneItemPerTick) {
    VMStackableBatchMulti& batch = MakeBatch({burger}, 10, glm::vec3(5, 0, 0));
    for (int i = 0; i < 5; ++i) batch.Append(Spawn(burger));
    Land();
    MakeArea(batch, BatchInteractionMode::Extract, glm::vec3(0, 0, 0));
    VMStack& stack = MakeStack(glm::vec3(0, 0, 0));
    capNode->SetProgress(0, false);  // capacity 4
    StepSeconds(0.3);
    // In 0.3 s there are three ticks, or four if the first falls at the very start, hence the
    // range. Flying items have already left the batch's Amount, so no landing is needed to count
    // them.
    const int moved = 5 - batch.Amount.Value();
    EXPECT_GE(moved, 3);
    EXPECT_LE(moved, 4) << "one item per 0.1 s";
    StepSeconds(1);
    EXPECT_EQ(batch.Amount.Value(), 1) << "the stack's capacity of 4 decides";
    Land();
    EXPECT_EQ(stack.Count.Value(), 4);
}

TEST_F(StackingTest, AppendAndExtractAreasActInTheSameTick) {
    VMStackableBatchMulti& fryTray = MakeBatch({fries}, 10, glm::vec3(5, 0, 0));
    for (int i = 0; i < 3; ++i) fryTray.Append(Spawn(fries));
    VMStackableBatchMulti& counter = MakeBatch({burger}, 10, glm::vec3(-5, 0, 0));
    Land();
    VMStack& stack = MakeStack(glm::vec3(0, 0, 0));
    stack.Append(Spawn(burger));
    stack.Append(Spawn(burger));
    Land();
    auto& extract = MakeArea(fryTray, BatchInteractionMode::Extract, glm::vec3(0, 0, 0));
    auto& append = MakeArea(counter, BatchInteractionMode::Append, glm::vec3(0, 0, 0));
    int frames = 0;
    // Runs frame by frame up to the first tick, so the checks see the very step in which both
    // areas acted. A tick comes about every 6 steps; the limit of 10 ends the loop if none comes.
    while (fryTray.Amount.Value() == 3 && frames < 10) {
        Step();
        ++frames;
    }
    EXPECT_EQ(fryTray.Amount.Value(), 2);
    EXPECT_EQ(counter.Amount.Value(), 1) << "in the same tick";
    Step();
    EXPECT_EQ(fryTray.Amount.Value(), 2) << "the next tick is 0.1 s later";

    // A hidden stack exchanges nothing.
    engine::GameObject& hide = Create("Hide");
    hide.AddComponent<engine::BoxCollider>().size = glm::vec3(10, 10, 10);
    hide.AddComponent<AreaHideStack>();
    Step();
    // Read after the hide area has had one step to act, so an exchange in that step is not held
    // against the hidden stack.
    const int tray = fryTray.Amount.Value();
    const int served = counter.Amount.Value();
    StepSeconds(0.5);
    EXPECT_TRUE(stack.IsHidden.Value());
    EXPECT_EQ(fryTray.Amount.Value(), tray);
    EXPECT_EQ(counter.Amount.Value(), served);
    (void)extract;
    (void)append;
}

// Membership is the stack's position inside the area's world box, also for a turned, scaled
// box off its object's origin: faces just inside and just outside, on every axis.
TEST_F(StackingTest, AnAreaServesAStackInsideItsTurnedAndScaledWorldBox) {
    VMStackableBatchMulti& counter = MakeBatch({burger}, 10, glm::vec3(-5, 0, 0));
    // Far from the area, so its regular ticks find no stack here; items move only through the
    // direct Interact calls, with the positions passed to them.
    VMStack& stack = MakeStack(glm::vec3(20, 0, 20));
    capNode->SetProgress(0, false);  // capacity 4
    // Three of the cases expect an item to move, so four burgers keep the stack from running empty
    // and letting an outside case pass for the wrong reason.
    for (int i = 0; i < 4; ++i) stack.Append(Spawn(burger));
    Land();
    BatchInteractionArea& area = MakeArea(counter, BatchInteractionMode::Append, glm::vec3(0, 0, 0));
    auto& box = *area.GetComponent<engine::BoxCollider>();
    box.center = glm::vec3(0.5f, 1, -0.25f);
    box.size = glm::vec3(2, 4, 1);
    area.transform().SetRotation(engine::Mathf::Euler(0, 30, 0));
    area.transform().SetLocalScale(glm::vec3(1.5f, 1, 2));
    // These bounds are aligned to the world axes and larger than the turned box. The box measures
    // 3 by 2 on the floor, and after a 30 degree turn its bounds reach about 1.80 in x and 1.62 in
    // z from the centre. The two inside points near a face lie outside the turned box itself, so
    // the area has to test against the bounds.
    const engine::Bounds world = box.bounds();
    const glm::vec3 lo = world.min(), hi = world.max();
    constexpr float d = 0.01f;
    const struct {
        glm::vec3 at;
        bool inside;
    } cases[] = {
        {world.center, true},
        {glm::vec3(hi.x - d, world.center.y, world.center.z), true},
        {glm::vec3(hi.x + d, world.center.y, world.center.z), false},
        {glm::vec3(world.center.x, world.center.y, lo.z - d), false},
        {glm::vec3(world.center.x, lo.y + d, lo.z + d), true},
        {glm::vec3(world.center.x, hi.y + d, world.center.z), false},
        {glm::vec3(lo.x - d, lo.y - d, lo.z - d), false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(world.Contains(c.at), c.inside) << "the case itself";
        const int before = stack.Count.Value();
        area.Interact(stack, c.at);
        EXPECT_EQ(before - stack.Count.Value(), c.inside ? 1 : 0)
            << "at " << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
}

TEST_F(StackingTest, AFullCounterRefusesUnlessMarkedAndAWrongTopItemStays) {
    VMStackableBatchMulti& counter = MakeBatch({burger}, 1, glm::vec3(-5, 0, 0));
    VMStack& stack = MakeStack(glm::vec3(0, 0, 0));
    VMStackable& bottom = Spawn(burger);
    VMStackable& top = Spawn(fries);
    stack.Append(bottom);
    stack.Append(top);
    // The stack is now burger, fries, burger. The counter has room for one burger and gets the
    // other only once it is marked; the fries, which it does not accept, must not block the burger
    // below them.
    stack.Append(Spawn(burger));
    Land();
    MakeArea(counter, BatchInteractionMode::Append, glm::vec3(0, 0, 0));
    StepSeconds(0.5);
    EXPECT_EQ(counter.Amount.Value(), 1) << "a full counter refuses";
    EXPECT_EQ(counter.Label.Value(), "1/1");
    counter.AcceptWhenFull = true;
    StepSeconds(0.3);
    EXPECT_EQ(counter.Amount.Value(), 2) << "the marked batch takes the lower burger";
    ASSERT_EQ(stack.Count.Value(), 1);
    EXPECT_EQ(stack.TopItem(), &top) << "the fries stay on the stack";
}

// ---- fillers ----------------------------------------------------------------

TEST_F(StackingTest, PrewarmFillsToARandomShareOfTheCapacity) {
    // For capacity 10 the share gives 5 to 9 items, so not a full batch. The set keeps the amounts
    // sorted: its ends are the smallest and largest seen, and more than one entry shows that the
    // share varies.
    std::set<int> seen;
    for (int round = 0; round < 30; ++round) {
        VMStackableBatchMulti& batch = MakeBatch({burger}, 10);
        auto& prewarm = batch.gameObject().AddComponent<Modules::StackableBatchComponents::ComponentStackableBatchPrewarm>();
        prewarm.OnPrewarm();
        seen.insert(batch.Amount.Value());
        batch.Clear();
        engine().Destroy(&batch.gameObject());
    }
    EXPECT_GE(*seen.begin(), 5);
    EXPECT_LE(*seen.rbegin(), 9);
    EXPECT_GT(seen.size(), 1u);
    VMStackableBatchMulti& one = MakeBatch({burger}, 1);
    one.gameObject().AddComponent<Modules::StackableBatchComponents::ComponentStackableBatchPrewarm>().OnPrewarm();
    EXPECT_EQ(one.Amount.Value(), 0);
}

TEST_F(StackingTest, SpawnerSpawnsTheHighestTableValueReachedAndInitAmountTopsUp) {
    VMStackableBatchMulti& batch = MakeBatch({burger}, 0);
    engine::GameObject& filler = Create("Filler");
    filler.transform().SetParent(&batch.transform(), false);
    auto& spawner = filler.AddComponent<Modules::StackableBatchComponents::ComponentStackableSpawner>();
    spawner.channelInitialAmount.node = capNode;
    // The rows are totals to have been spawned, not amounts to hold. Level 0 spawns 2, level 1
    // adds 3 to reach 5, and level 2 asks for 5 again and adds none, although one item was taken
    // in between. The batch's capacity of 0 is raised as well, to 2 at first.
    spawner.channelInitialAmount.levels = {2, 5, 5};
    spawner.OnLevel(capNode->Progress.Value());
    EXPECT_EQ(batch.Amount.Value(), 2);
    EXPECT_EQ(batch.Capacity.Value(), 2);
    capNode->SetProgress(1, false);
    spawner.OnLevel(1);
    EXPECT_EQ(batch.Amount.Value(), 5);
    VMStackable* taken = nullptr;
    ASSERT_TRUE(batch.TryPop(taken));
    taken->Remove();
    spawner.OnLevel(2);
    EXPECT_EQ(batch.Amount.Value(), 4) << "taken items are not replaced";
    EXPECT_EQ(spawner.Spawned, 5);

    engine::GameObject& top = Create("TopUp");
    top.SetActive(false);
    top.transform().SetParent(&batch.transform(), false);
    auto& init = top.AddComponent<Modules::StackableBatchComponents::ComponentStackableBatchInitAmount>();
    // Unlike the spawner, this filler compares the amount present with its target when it is
    // enabled: 4 against 4 adds nothing, 3 against 4 adds one.
    init.targetAmount = 4;
    top.SetActive(true);
    EXPECT_EQ(batch.Amount.Value(), 4) << "already at its target";
    ASSERT_TRUE(batch.TryPop(taken));
    taken->Remove();
    top.SetActive(false);
    top.SetActive(true);
    EXPECT_EQ(batch.Amount.Value(), 4) << "enabled again, it tops up";
}

TEST_F(StackingTest, FillersOfABatchWithoutTypesWarnOnce) {
    VMStackableBatchMulti& batch = MakeBatch({}, 10);
    auto& prewarm = batch.gameObject().AddComponent<Modules::StackableBatchComponents::ComponentStackableBatchPrewarm>();
    prewarm.OnPrewarm();
    prewarm.OnPrewarm();
    EXPECT_EQ(batch.Amount.Value(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace stacking_test
