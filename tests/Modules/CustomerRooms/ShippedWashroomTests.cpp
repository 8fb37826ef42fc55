// The shipped Level 1's washroom, once bought: dirty diners queue for it after the serving
// counter, change into their dish there, pay its fee onto its coin stack and leave paper towels
// behind; the player bins the garbage, resumes the room after it stops and collects the fees.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Modules/CustomerRooms/CustomerRoomResumeTrigger.h"
#include "Modules/CustomerRooms/FittingRoom.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Modules::CustomerRooms::FittingRoom;
using Modules::CustomerSystem::CustomerPoolManager;
using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::Looting::ModelLootableBatch;
using Modules::Stacking::Core::StackableDefinition;
using Modules::Stacking::Core::VMStackable;
using Modules::Stacking::Core::VMStackableBatchMulti;

class ShippedWashroomTest : public EngineTest {
protected:
    // Loads the content, starts scene 0 and then steps until the scene manager from the container
    // reports Ready, for at most 1200 frames. Preferences that should shape the level have to be
    // written before this call.
    void Load() {
        engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        StepUntil([] {
            auto m = ServiceSceneManager::Container.Resolve(true);
            return m.Get() && m->Ready.Value();
        }, 1200, "ready");
    }
    // Tests the condition before each step, so one that already holds costs no frame. It is not
    // tested again after the last step. A miss is a non-fatal failure: the test runs on, so its
    // later checks still report.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, const char* what) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step();
        }
        ADD_FAILURE() << what << " not reached in " << maxFrames << " frames";
        return false;
    }
    // Only the first root object with this name counts. An empty path gives the root itself,
    // otherwise the path is looked up below it. The result is null when the root or the path is
    // missing.
    engine::GameObject* Find(const std::string& root, const std::string& path = "") {
        for (engine::GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == root) {
                if (path.empty()) return go;
                engine::Transform* t = go->transform().Find(path);
                return t ? &t->gameObject() : nullptr;
            }
        return nullptr;
    }
    // Puts finished dishes straight onto the serving counter, with Upgrade1 at 1, so that diners
    // can be served without any cooking.
    void Stock(int count) {
        auto* burger = engine().content()->FindAsset<StackableDefinition>("item_burger");
        auto* counter = Find("ServingCounter")->GetComponent<VMStackableBatchMulti>();
        for (int i = 0; i < count; ++i) {
            VMStackable* dish = burger->Spawn();
            dish->Tf().SetPosition(glm::vec3(0, 1, 6));
            dish->Upgrade1.SetValue(1.0f);
            counter->Append(*dish);
        }
    }
};

TEST_F(ShippedWashroomTest, DirtyDinersUseTheWashroomWhichStopsAndIsResumed) {
    // Written before Load, so that the level starts with the washroom already bought.
    engine().preferences().SetInt("node_washroom", 1);
    Load();
    auto* kind = engine().content()->FindAsset<CustomerPoolManager>("customer_diner_washroom");
    ASSERT_NE(kind, nullptr);
    auto* room = Find("Washroom wing", "Built/Washroom")->GetComponent<FittingRoom>();
    ASSERT_NE(room, nullptr);
    auto* coins = Find("Washroom wing", "Built/WashroomCoins")->GetComponent<ModelLootableBatch>();
    VMStackableBatchMulti* pile = room->GarbageBatch();
    ASSERT_NE(pile, nullptr);
    auto& agent = *Find("Player")->GetComponent<engine::NavMeshAgent>();
    const glm::vec3 till = Find("Checkout", "Cashier spot")->transform().position();
    // The player stands at the cashier spot during the long wait, so that diners can pay and move
    // on.
    agent.Warp(till);

    int fed = 0;
    // Keep the counter stocked and the room clean (standing in for the player's bin runs) until
    // the fifth washroom customer finds the room marked and it stops.
    StepUntil([&] {
        // The condition runs once a frame, so the counter gets four dishes on frames 0, 600, 1200
        // and so on. The limit of 60 * 240 = 14400 frames allows 24 refills, or 96 dishes.
        if (fed++ % 600 == 0) Stock(4);
        // The pile is cleared only between visits. Clearing it during one would take away the mark
        // that the stop depends on.
        if (room->IsPolluted.Value() && !room->InProgress.Value()) pile->Clear();
        return log.Contains(engine::LogLevel::Info, "Washroom stopped");
    }, 60 * 240, "the washroom stopped");
    EXPECT_TRUE(room->InProgress.Value()) << "stopped with the customer inside";
    // The visit is held before its end: the room still counts as in progress, but its progress has
    // not run full.
    EXPECT_LE(room->Progress.Value(), 0.99f);
    EXPECT_GT(coins->Amount.Value(), 0) << "fees of the earlier visits";
    EXPECT_GE(log.Count(engine::LogLevel::Info, "Customer left: customer_diner_washroom"), 1);

    agent.Warp(Find("Washroom wing", "Built/Washroom/Resume zone")->transform().position());
    StepUntil([&] { return log.Contains(engine::LogLevel::Info, "Washroom resumed"); }, 60 * 5, "resumed");
    // The interrupted visit has to go on after the resume before there is garbage to carry away.
    StepUntil([&] { return room->IsPolluted.Value(); }, 60 * 5, "garbage dropped");

    // The player takes the paper towels and bins them.
    agent.Warp(pile->transform().position());
    StepUntil([&] { return !room->IsPolluted.Value(); }, 60 * 5, "garbage taken");
    agent.Warp(Find("GarbageBin", "AppendArea")->transform().position());
    // Three seconds at the bin give the player time to hand over what it carries, and the room
    // must still be unpolluted afterwards.
    Step(60 * 3);
    EXPECT_FALSE(room->IsPolluted.Value());

    agent.Warp(coins->transform().position());
    StepUntil([&] { return coins->Amount.Value() == 0; }, 60 * 5, "the fees collected");
    // Covers the whole run, from loading the level to collecting the fees.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
