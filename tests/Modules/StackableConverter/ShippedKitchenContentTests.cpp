// The shipped Level 1 with the fryer bought: potatoes from the crate through the fryer while the
// player works it, a potato into the bin, and the player on the walkway, by a plant and under
// the door curtain.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/StackableConverter/ModelStackableConverterUpgraded.h"
#include "Modules/StackableRecycler/ComponentStackableRecycler.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Cloth.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::StackableConverter::ModelStackableConverterUpgraded;
using Modules::StackableRecycler::ComponentStackableRecycler;
using Modules::Stacking::Core::VMStack;
using Modules::Stacking::Core::VMStackableBatchMulti;

class ShippedKitchenTest : public EngineTest {
protected:
    // The condition is asked before each frame, so one that already holds costs no time. A timeout
    // is recorded as a failure without ending the test, and the later steps still run.
    void StepUntil(const std::function<bool()>& condition, int maxFrames, const char* what) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return;
            Step();
        }
        ADD_FAILURE() << what << " not reached in " << maxFrames << " frames";
    }
    // Gives null both for an unknown root and for a path that leads nowhere below it.
    engine::GameObject* Find(const std::string& root, const std::string& path = "") {
        for (engine::GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == root) {
                if (path.empty()) return go;
                engine::Transform* t = go->transform().Find(path);
                return t ? &t->gameObject() : nullptr;
            }
        return nullptr;
    }
    template <class T>
    T& Get(const std::string& root, const std::string& path = "") {
        engine::GameObject* go = Find(root, path);
        // Throwing names the missing object in the test output, where a null would only crash at
        // the dereference below.
        if (!go) throw std::runtime_error("no " + root + "/" + path);
        return *go->GetComponent<T>();
    }
    static float DegreesFromRest(const engine::Transform& tf) {
        const glm::quat q = tf.localRotation();
        // The w of a rotation is the cosine of half its angle: a lean of 20 degrees has w = cos 10
        // = 0.985, and twice its arc cosine is 20 again. The absolute value is there because q and
        // -q are the same rotation, and the cap at 1 keeps a rounding error from turning the
        // result into NaN.
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
    }
};

TEST_F(ShippedKitchenTest, TheFryerTheBinAndTheEntrance) {
    engine().preferences().SetInt("node_fryer", 1);
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine().scenes().LoadSceneAsync(0);
    Step();
    StepUntil([] {
        auto m = ServiceSceneManager::Container.Resolve(true);
        return m.Get() && m->Ready.Value();
    }, 1200, "ready");

    engine::GameObject& player = *Find("Player");
    auto& agent = *player.GetComponent<engine::NavMeshAgent>();
    auto& curtain = Get<engine::Cloth>("DoorCurtain");
    ASSERT_EQ(curtain.capsuleColliders().size(), 1u);
    // The curtain must hold the player's own capsule, not a copy, or it would not move as the
    // player walks through.
    EXPECT_EQ(curtain.capsuleColliders()[0].Get(), player.GetComponent<engine::CapsuleCollider>());

    // The walkway carries the player inward at 1 m/s.
    agent.Warp(glm::vec3(0, 0, -8));
    // Two frames let the warp and the walkway's push take hold before the starting position is
    // read.
    Step(2);
    const float z0 = player.transform().position().z;
    StepSeconds(0.5);
    // No input is given, so the whole 0.5 m in half a second is the walkway's doing.
    EXPECT_NEAR(player.transform().position().z - z0, 0.5f, 0.1f);

    // A plant leans away from the player passing by, and rights itself after.
    engine::Transform& plant = Find("Plant 1")->transform();
    agent.Warp(plant.position() + glm::vec3(0, 0, -0.5f));
    StepSeconds(1);
    EXPECT_GT(DegreesFromRest(plant), 1.0f);
    // The lean is limited to 20 degrees; the small extra allows for float rounding.
    EXPECT_LE(DegreesFromRest(plant), 20.0f + 1e-3f);
    agent.Warp(glm::vec3(4, 0, -4));
    StepSeconds(1);
    // Compared exactly: the plant has to end at its rest rotation, not just close to it.
    EXPECT_EQ(plant.localRotation(), glm::quat(1, 0, 0, 0));

    // Potatoes from the crate into the fryer's input tray.
    auto& crate = Get<VMStackableBatchMulti>("Fryer", "Built/PotatoCrate");
    auto& input = Get<VMStackableBatchMulti>("Fryer", "Built/InputTray");
    auto& fries = Get<VMStackableBatchMulti>("Fryer", "Built/FriesTray");
    auto& fryer = Get<ModelStackableConverterUpgraded>("Fryer", "Built/Machine");
    StepUntil([&] { return crate.Amount.Value() >= 3; }, 600, "potatoes in the crate");
    engine::GameObject* templ = engine().content()->FindTemplate("CarriedStack");
    ASSERT_NE(templ, nullptr);
    // A separate carried stack moves the potatoes, so the player can stay away from the fryer
    // until the test wants it worked.
    engine::GameObject& carrier = engine::Instantiate(*templ, glm::vec3(7, 0, 8.6f), glm::quat(1, 0, 0, 0));
    VMStack& stack = *carrier.GetComponent<VMStack>();
    StepUntil([&] { return stack.Count.Value() >= 3; }, 120, "potatoes carried");
    // Moving the stack from the crate to the tray is all it takes. Being within reach starts the
    // transfer.
    carrier.transform().SetPosition(glm::vec3(5.5f, 0, 8.6f));
    StepUntil([&] { return stack.Count.Value() == 0; }, 120, "potatoes in the tray");
    StepUntil([&] { return fryer.IsLoaded.Value(); }, 60, "the fryer loaded");
    EXPECT_TRUE(fryer.TriggerVisible.Value());
    StepSeconds(4);
    // The fryer is loaded and has had four seconds, so only the missing player can explain the
    // empty tray.
    EXPECT_EQ(fries.Amount.Value(), 0) << "nobody works the fryer";

    agent.Warp(glm::vec3(4, 0, 8.6f));
    StepUntil([&] { return fryer.PlayerWorks.Value(); }, 30, "the player at the fryer");
    StepUntil([&] { return fries.Amount.Value() >= 1; }, 60 * 4, "fries");
    // A potato that has been fried has left the input, so the two trays are counted together.
    EXPECT_GE(input.Amount.Value() + fries.Amount.Value(), 1);
    agent.Warp(glm::vec3(4, 0, 6));
    StepUntil([&] { return !fryer.PlayerWorks.Value(); }, 30, "the player away");
    // One more frame after the player is seen to be away, so that the reset of the progress has
    // happened when it is read.
    Step();
    // Work broken off is not kept: the next round at the fryer starts from 0.
    EXPECT_EQ(fryer.Progress.Value(), 0.0f);

    // A wrong item into the bin.
    auto& bin = Get<ComponentStackableRecycler>("GarbageBin");
    int recycled = 0;
    bin.OnRecycle.AddListener(decltype(bin.OnRecycle)::CommandListener::Fn([&] { ++recycled; }));
    // Back at the crate the same stack loads again, this time to be emptied into the bin.
    carrier.transform().SetPosition(glm::vec3(7, 0, 8.6f));
    StepUntil([&] { return stack.Count.Value() >= 1; }, 600, "a potato carried");
    carrier.transform().SetPosition(glm::vec3(-4, 0, 0));
    StepUntil([&] { return stack.Count.Value() == 0; }, 120, "the stack emptied into the bin");
    // Items still flying onto the stack follow it into the bin.
    StepUntil([&] { return bin.Batch().Amount.Value() == 0 && stack.Count.Value() == 0; }, 120, "everything binned");
    EXPECT_GE(recycled, 1);
    // Nothing may still be on its way into the bin either, which the amount alone would not show.
    EXPECT_EQ(bin.Batch().PendingAmount, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
