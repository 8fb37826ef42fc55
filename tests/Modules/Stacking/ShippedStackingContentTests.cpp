// The shipped Level 1 with the shipped carried stack: burgers from the grill's Extract area onto
// the stack (the serving counter refuses them unseasoned, so they go to the seasoning line's
// loading tray), then seasoned dishes from the pass tray through the serving counter's Append
// area into its showcase.
#include <functional>
#include <string>

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/ShippedCustomers.h"
#include "support/EngineFixture.h"

namespace {

using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::Stacking::Core::VMStack;
using Modules::Stacking::Core::VMStackable;
using Modules::Stacking::Core::VMStackableBatchMulti;

// Adds two helpers to the engine fixture: one waits frame by frame for a state, the other finds
// the scene's stations by name.
class ShippedStackingContentTest : public EngineTest {
protected:
    // Tests the condition before each step, so one that already holds costs no frame and returns
    // 0. With maxFrames at 120 it is tested 120 times, the first time before any step, which gives
    // it 119 steps to come true.
    int StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return i;
            Step();
        }
        // ADD_FAILURE records the failure without leaving the test, so the expectations after a
        // timed-out wait still run and show the state it stopped in.
        ADD_FAILURE() << "condition not reached in " << maxFrames << " frames";
        return maxFrames;
    }
    // Looks at root objects only and returns the first exact match. A child such as LoadingTray
    // has to be reached through its parent's transform instead, and a name that isn't there gives
    // null, which callers assert on.
    engine::GameObject* Root(const std::string& name) {
        for (engine::GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) return go;
        return nullptr;
    }
};

TEST_F(ShippedStackingContentTest, TheCarriedStackTakesBurgersAtTheGrillAndFillsTheCounter) {
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine().scenes().LoadSceneAsync(0);
    Step();
    // The stations are looked up only once the manager reports Ready. The pointer is tested first
    // because the manager may not be there in the first frames.
    StepUntil([] {
        auto m = ServiceSceneManager::Container.Resolve(true);
        return m.Get() && m->Ready.Value();
    }, 1200);
    engine::GameObject* grillObject = Root("Grill");
    engine::GameObject* counterObject = Root("ServingCounter");
    ASSERT_NE(grillObject, nullptr);
    ASSERT_NE(counterObject, nullptr);
    auto& grill = *grillObject->GetComponent<VMStackableBatchMulti>();
    auto& counter = *counterObject->GetComponent<VMStackableBatchMulti>();
    // The label reads amount over capacity: empty here, "4/8" once the four dishes are handed
    // over.
    EXPECT_EQ(counter.Label.Value(), "0/8");
    EXPECT_GE(grill.Amount.Value(), 5) << "the grill was prewarmed";

    engine::GameObject* templ = engine().content()->FindTemplate("CarriedStack");
    ASSERT_NE(templ, nullptr);
    HoldShippedCustomers(engine());  // they would buy what the counter shows
    engine::GameObject& carrier = engine::Instantiate(*templ, glm::vec3(-6, 0, 4.3f), glm::quat(1, 0, 0, 0));
    VMStack& stack = *carrier.GetComponent<VMStack>();
    EXPECT_EQ(stack.Capacity(), 4);
    StepUntil([&] { return stack.Count.Value() == 4; }, 120);
    EXPECT_TRUE(stack.IsFull.Value());
    EXPECT_TRUE(stack.IsHolding.Value());
    Step();
    // An assertion rather than an expectation, because the next line dereferences the top item.
    ASSERT_EQ(stack.Chain.size(), 4u);
    EXPECT_GT(stack.TopItem()->Tf().position().y, stack.jointRoot->transform().position().y) << "a column";

    carrier.transform().SetPosition(glm::vec3(0, 0, 5.3f));
    // Nothing is expected to happen here, so there is no condition to wait for; the test lets a
    // full second pass and then checks that all four burgers are still carried.
    StepSeconds(1);
    EXPECT_EQ(stack.Count.Value(), 4) << "the counter takes only seasoned dishes";
    EXPECT_EQ(counter.Label.Value(), "0/8");

    engine::GameObject* lineObject = Root("SeasoningLine");
    ASSERT_NE(lineObject, nullptr);
    auto& tray = *lineObject->transform().Find("LoadingTray")->gameObject().GetComponent<VMStackableBatchMulti>();
    auto& pass = *lineObject->transform().Find("PassTray")->gameObject().GetComponent<VMStackableBatchMulti>();
    // TryPop hands each item out through this pointer, and the loop must then remove it itself.
    // The amount is tested before the pop, so popping stops as soon as four are left.
    VMStackable* raw = nullptr;
    while (tray.Amount.Value() > 4 && tray.TryPop(raw)) raw->Remove();  // room for the stack's burgers
    carrier.transform().SetPosition(glm::vec3(-4, 0, 6.2f));
    StepUntil([&] { return stack.Count.Value() == 0; }, 120);
    EXPECT_EQ(stack.Count.Value(), 0) << "the burgers went to the loading tray";

    // Waits for at least four dishes, as many as the stack's capacity, so that one visit to the
    // pass can fill it.
    StepUntil([&] { return pass.Amount.Value() >= 4; }, 60 * 30);
    carrier.transform().SetPosition(glm::vec3(3.0f, 0, 7.1f));
    StepUntil([&] { return stack.Count.Value() == 4; }, 120);
    EXPECT_GE(stack.TopItem()->Upgrade1.Value(), 1.0f) << "seasoned on the line";
    // The top dish may be of either kind, so the expected price is chosen from its guid.
    const bool isBurger = stack.TopItem()->Definition->guid == "burger";
    EXPECT_EQ(stack.TopItem()->TotalCost(), isBurger ? 5 : 4) << "a seasoned burger fetches 5, seasoned fries 4";
    carrier.transform().SetPosition(glm::vec3(0, 0, 5.3f));
    StepUntil([&] { return stack.Count.Value() == 0; }, 120);
    EXPECT_EQ(counter.Label.Value(), "4/8");
    // The label already counts dishes on their way, so the pending amount is checked only after
    // half a second, when they have landed.
    StepSeconds(0.5);
    EXPECT_EQ(counter.PendingAmount, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
