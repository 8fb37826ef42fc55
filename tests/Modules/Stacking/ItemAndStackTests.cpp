// Items (channels, price, looks, spawning) and the carried stack (weight rule, flights and
// landings on the fixed step, extraction, joints, hiding, destruction).
#include <cmath>
#include <memory>

#include "Core/Utils/GradientPalette.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "Modules/Stacking/Core/StackableUpgradeType.h"
#include "StackingFixture.h"
#include "engine/Time.h"

namespace stacking_test {
namespace {

using Modules::Stacking::Core::StackableUpgradeType;

TEST_F(StackingTest, ItemPriceChannelsAndLooks) {
    VMStackable& item = Spawn(burger);
    EXPECT_EQ(item.Definition.Get(), burger);
    EXPECT_TRUE(item.Visible.Value());
    EXPECT_EQ(item.TotalCost(), 0) << "a fresh item is worth nothing";
    EXPECT_EQ(item.Skin.Value(), 0) << "no palette: look 0";

    item.Upgrade1.SetValue(0.5f);
    item.Upgrade2.SetValue(1.0f);
    EXPECT_EQ(item.TotalCost(), 5) << "floor(0.5 x 3 + 1 x 4)";

    struct Case {
        StackableUpgradeType type;
        float start, amount, after;
        bool result;
    };
    // Process returns whether the channel is still below 1 after the change, and the value is held
    // between 0 and 1: 0.5 + 2 stops at 1 and gives false, 0.5 - 3 stops at 0 and gives true.
    const Case cases[] = {
        {StackableUpgradeType::Upgrade3, 0.5f, 2.0f, 1.0f, false},   // overshoot stops at 1
        {StackableUpgradeType::Upgrade3, 0.5f, -3.0f, 0.0f, true},   // never below 0
        {StackableUpgradeType::Upgrade3, 1.0f, 0.25f, 1.0f, false},  // already done
        {StackableUpgradeType::Upgrade4, 0.0f, 0.25f, 0.25f, true},
    };
    for (const Case& c : cases) {
        item.Upgrade3.SetValue(c.start);
        item.Upgrade4.SetValue(0);
        const bool below = item.Process(c.type, c.amount);
        const float value = c.type == StackableUpgradeType::Upgrade3 ? item.Upgrade3.Value() : item.Upgrade4.Value();
        EXPECT_EQ(below, c.result) << c.start << " + " << c.amount;
        EXPECT_FLOAT_EQ(value, c.after) << c.start << " + " << c.amount;
    }
    item.Upgrade3.SetValue(1.0f);
    EXPECT_TRUE(item.UpgradeDone(StackableUpgradeType::Upgrade3));
    // For a value outside the four channels both calls return true. On a real channel these
    // answers would contradict each other, since Process would be saying not done and UpgradeDone
    // done.
    const auto outside = static_cast<StackableUpgradeType>(7);
    EXPECT_TRUE(item.Process(outside, 0.5f)) << "type 7 changes nothing";
    EXPECT_TRUE(item.UpgradeDone(outside));
    EXPECT_FLOAT_EQ(item.Upgrade1.Value(), 0.5f);

    // Returned and spawned again, it is built afresh.
    item.Remove();
    // The item went back as a burger with a cost of at least 5 and comes out as fries from the
    // same pool, so spawning has to reset the channels as well as the definition.
    VMStackable& again = Spawn(fries);
    EXPECT_EQ(&again, &item) << "the pool gives the item back";
    EXPECT_EQ(again.Definition.Get(), fries);
    EXPECT_EQ(again.TotalCost(), 0);
}

TEST_F(StackingTest, LooksComeFromThePaletteAndAKindWithoutTemplateWarnsOnce) {
    auto palette = std::make_unique<Core::Utils::GradientPalette>();
    palette->items.resize(1);
    VMStackable& templ = *burger->prefab.Get();
    // Set on the shared template, so every burger spawned from here on picks its look from this
    // palette.
    templ.palette = palette.get();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Spawn(burger).Skin.Value(), 0) << "one gradient: always look 0";
    palette->items.resize(3);
    bool sawOther = false;
    // With three looks to choose from, 40 spawns that all give 0 are next to impossible, so a
    // random draw does not make this test unsteady.
    for (int i = 0; i < 40; ++i) {
        const int skin = Spawn(burger).Skin.Value();
        EXPECT_GE(skin, 0);
        EXPECT_LT(skin, 3);
        sawOther |= skin != 0;
    }
    EXPECT_TRUE(sawOther);
    // The palette is freed at the end of this test, so the template must not keep pointing at it.
    templ.palette = nullptr;

    EXPECT_EQ(ghost->Spawn(), nullptr);
    EXPECT_EQ(ghost->Spawn(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "a kind without a template warns once";
}

TEST_F(StackingTest, ItemsCountWhileFlyingAndLandAfterTheFlightAtAnyTimeScale) {
    // The flight is 0.3 s of real time, 18 steps, at either scale: after 10 steps nothing has
    // landed, after 20 both have. If the scale counted, 10 steps at 15x would be 2.5 s and the
    // items would be down at the first check.
    for (const float scale : {1.0f, 15.0f}) {
        engine::Time::SetTimeScale(scale);
        capNode->SetProgress(1, false);  // capacity 2
        VMStack& stack = MakeStack();
        int appended = 0;
        struct Counter {
            int* n;
            void Hit() { ++*n; }
        } counter{&appended};
        stack.OnAppend.AddListener<&Counter::Hit>(&counter);

        VMStackable& a = Spawn(burger);
        VMStackable& b = Spawn(fries);
        ASSERT_TRUE(stack.CanAppend(a));
        stack.Append(a);
        ASSERT_TRUE(stack.CanAppend(b));
        stack.Append(b);
        EXPECT_FLOAT_EQ(stack.TotalWeight(), 2.0f) << "both count while flying";
        // The pair already weighs the full capacity of 2, although Count is still 0. If flying
        // weight were left out, items could be thrown beyond the capacity.
        EXPECT_FALSE(stack.CanAppend(Spawn(burger))) << "a third is tested against both";
        Step(10);
        EXPECT_EQ(stack.Count.Value(), 0);
        EXPECT_FALSE(stack.IsFull.Value()) << "fullness is compared only at a landing";
        EXPECT_EQ(appended, 0);
        Step(10);
        EXPECT_EQ(stack.Count.Value(), 2) << "at scale " << scale;
        EXPECT_EQ(appended, 2);
        EXPECT_TRUE(stack.IsFull.Value());
        EXPECT_FLOAT_EQ(stack.PendingWeight(), 0.0f);
        EXPECT_TRUE(stack.IsHolding.Value());
        // The landed items ride their joints: the second one a height above the root.
        StepSeconds(0.5);
        const engine::Transform& root = stack.jointRoot->transform();
        EXPECT_NEAR(glm::distance(b.Tf().position(), root.position() + root.up() * b.height), 0.0f, 0.02f);
        stack.OnAppend.RemoveListener<&Counter::Hit>(&counter);
        stack.Clear();
        engine().Destroy(&stack.gameObject());
        Step();
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(StackingTest, CapacityIsTableAndSkinTimesBooster) {
    VMStack& stack = MakeStack();
    EXPECT_EQ(stack.Capacity(), 4);
    auto skin = std::make_unique<SkinDefinition>();
    skin->bonus = 0.5f;
    auto setting = std::make_unique<SkinItemSetting>();
    stack.skinSetting = setting.get();
    EXPECT_EQ(stack.Capacity(), 4) << "no skin worn: no bonus";
    setting->Skin.SetValue(engine::Ref<SkinDefinition>(skin.get()));
    stack.capacityBooster.commonValue = 1.5f;
    EXPECT_EQ(stack.Capacity(), 7) << "ceil((4 + 0.5) x 1.5)";
    EXPECT_FALSE(stack.capacityBooster.Active()) << "no booster: never active";
    Step();
    EXPECT_FALSE(stack.BoosterActive.Value());
    // The setting is freed with this test, so the stack must let go of it. That also removes the
    // skin's bonus: with it, the capacity of 0 below would come out as ceil(0.5 x 1.5) = 1.
    stack.skinSetting = nullptr;

    // An empty stack takes any one item, even at capacity 0; then only what fits.
    capNode->SetProgress(2, false);
    EXPECT_EQ(stack.Capacity(), 0);
    VMStackable& heavy = Spawn(crate);
    EXPECT_TRUE(stack.CanAppend(heavy));
    stack.Append(heavy);
    // The exception for an empty stack is used up as soon as the crate is thrown, not when it
    // lands.
    EXPECT_FALSE(stack.CanAppend(Spawn(burger)));
    Land();
    EXPECT_EQ(stack.Count.Value(), 1);
    EXPECT_TRUE(stack.IsFull.Value());
}

TEST_F(StackingTest, ExtractingFromTheMiddleClosesTheGapAndFreesAJoint) {
    VMStack& stack = MakeStack();
    VMStackable& a = Spawn(burger);
    VMStackable& b = Spawn(fries);
    VMStackable& c = Spawn(burger);
    for (VMStackable* item : {&a, &b, &c}) stack.Append(*item);
    Land();
    StepSeconds(0.5);  // the joints settle
    ASSERT_EQ(stack.Count.Value(), 3);
    ASSERT_EQ(stack.Chain.size(), 3u);
    // Taken after the joints have settled, so that c can later be compared with where b really
    // stood.
    const glm::vec3 secondPlace = b.Tf().position();

    VMStackable* taken = nullptr;
    const engine::Ref<StackableDefinition> kinds[] = {engine::Ref<StackableDefinition>(fries)};
    ASSERT_TRUE(stack.TryExtractAny(kinds, taken));
    EXPECT_EQ(taken, &b);
    EXPECT_EQ(stack.Count.Value(), 2);
    EXPECT_EQ(stack.Chain.size(), 3u) << "the joint goes at the next late update";
    Step();
    // The chain has one joint per landed item and begins with the root, so two items leave two.
    EXPECT_EQ(stack.Chain.size(), 2u);
    EXPECT_NEAR(glm::distance(c.Tf().position(), secondPlace), 0.0f, 0.02f) << "the top item moved down";
    EXPECT_EQ(stack.Chain[0].Get(), stack.jointRoot.Get()) << "the root stays";

    EXPECT_FALSE(stack.TryExtractQuery(nullptr, taken)) << "no query takes nothing";
    EXPECT_EQ(stack.Count.Value(), 2);
}

TEST_F(StackingTest, ClearLeavesAFlyingItemToLandAfterwards) {
    VMStack& stack = MakeStack();
    stack.Append(Spawn(burger));
    Land();
    stack.Append(Spawn(fries));
    // Counted after both items were spawned; Clear then returns the landed burger only. The fries
    // keep their flight, so a Count of 0 right after Clear does not mean that nothing will arrive.
    const size_t idle = IdleItems();
    stack.Clear();
    EXPECT_EQ(stack.Count.Value(), 0);
    EXPECT_FALSE(stack.IsHolding.Value());
    EXPECT_EQ(IdleItems(), idle + 1) << "the landed one is back in its pool";
    Land();
    EXPECT_EQ(stack.Count.Value(), 1) << "the flying one landed";
}

TEST_F(StackingTest, AStackIsHiddenWhileAnyOfItsHideAreasHoldsIt) {
    VMStack& stack = MakeStack(glm::vec3(0, 0, 0));
    VMStackable& item = Spawn(burger);
    stack.Append(item);
    Land();
    auto makeArea = [&](glm::vec3 center) -> AreaHideStack& {
        engine::GameObject& go = Create("Hide");
        go.transform().SetPosition(center);
        go.AddComponent<engine::BoxCollider>().size = glm::vec3(4, 4, 4);
        return go.AddComponent<AreaHideStack>();
    };
    AreaHideStack& first = makeArea(glm::vec3(1, 0, 0));  // holds x in [-1, 3]
    AreaHideStack& second = makeArea(glm::vec3(3, 0, 0));  // holds x in [1, 5]
    (void)first;
    (void)second;
    struct Place {
        float x;
        bool hidden;
    };
    // At 0 only the first area holds the stack, at 2 both, at 4 only the second, at 6 neither.
    // Going from 2 to 4 leaves the first area, and that must not show the stack again.
    for (const Place p : {Place{0, true}, Place{2, true}, Place{4, true}, Place{6, false}}) {
        stack.transform().SetPosition(glm::vec3(p.x, 0, 0));
        StepSeconds(0.15);  // past the areas' 0.1 s bounds cache
        EXPECT_EQ(stack.IsHidden.Value(), p.hidden) << "at x = " << p.x;
        EXPECT_EQ(item.Visible.Value(), !p.hidden) << "at x = " << p.x;
        // A hidden stack reports that it holds nothing, though the item is still in it and shows
        // again at x = 6.
        EXPECT_EQ(stack.IsHolding.Value(), !p.hidden) << "at x = " << p.x;
    }
}

TEST_F(StackingTest, ADestroyedStackReturnsItsJointsAndItems) {
    VMStack& stack = MakeStack();
    VMStackable& a = Spawn(burger);
    VMStackable& b = Spawn(burger);
    stack.Append(a);
    stack.Append(b);
    Land();
    Step();
    ASSERT_EQ(stack.Chain.size(), 2u);
    auto& joints = Core::Pooling::PrefabPool<engine::HingeJoint>::Instance(*stack.jointPrefab.Get());
    // Two landed items use the root and one pooled joint, so one joint is expected to come back.
    const size_t idleJoints = joints.IdleCount();
    VMStackable& arriving = Spawn(fries);
    stack.Append(arriving);
    Step(5);
    // Counted with the arriving item already out of the pool. The two landed items come back with
    // the destruction; the flying one may take until its flight would have ended, hence at least 2
    // first and exactly 3 after Land.
    const size_t idle = IdleItems();
    engine().Destroy(&stack.gameObject());
    Step();
    EXPECT_EQ(joints.IdleCount(), idleJoints + 1) << "the pooled joint went back, not the root";
    EXPECT_GE(IdleItems(), idle + 2);
    Land();
    EXPECT_EQ(IdleItems(), idle + 3) << "the arriving item is back in its pool";
    EXPECT_FALSE(arriving.gameObject().activeSelf());
}

}  // namespace
}  // namespace stacking_test
