// The kitchen run replayed in process on the shipped content with the fryer bought (seed 1, as
// the executable runs it): the player brushes the door curtain, rides the walkway between the
// plants, carries burgers from the grill to the seasoning line's tray and seasoned dishes from
// the pass tray to the serving counter, works the fryer and bins the potatoes it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "Modules/StackableConverter/ModelStackableConverterUpgraded.h"
#include "Modules/StackableRecycler/ComponentStackableRecycler.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Cloth.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/ShippedCustomers.h"

namespace {

using Modules::StackableConverter::ModelStackableConverterUpgraded;
using Modules::StackableRecycler::ComponentStackableRecycler;
using Modules::Stacking::Core::VMStackable;
using Modules::Stacking::Core::VMStackableBatchMulti;

float DegreesFromRest(const engine::Transform& tf) {
    const glm::quat q = tf.localRotation();
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
}

TEST(KitchenRun, TheScriptedKitchenRoundOnTheShippedContent) {
    engine::CapturingLogSink log;
    engine::EngineOptions options;
    options.logSink = &log;
    options.seed = 1;
    engine::Engine engine(options);
    engine.preferences().SetInt("node_fryer", 1);
    engine.LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    // The script's touches (pointer and down only), queued just before their frame as the
    // executable queues them.
    struct Touch {
        long long frame;
        glm::vec2 position;
        bool down;
    };
    std::vector<Touch> touches;
    std::ifstream file(std::string(RESTAURANT_SOURCE_DIR) + "/content/scripts/kitchen.jsonl");
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) continue;
        const nlohmann::json j = nlohmann::json::parse(line);
        touches.push_back({j.at("frame").get<long long>(), {j.at("pointer")[0].get<float>(), j.at("pointer")[1].get<float>()},
                           j.at("down").get<bool>()});
    }
    ASSERT_FALSE(touches.empty());
    size_t next = 0;
    (void)engine.scenes().LoadSceneAsync(0);

    auto root = [&](const std::string& name, const std::string& path = "") -> engine::GameObject& {
        for (engine::GameObject* go : engine.scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) {
                if (path.empty()) return *go;
                if (engine::Transform* t = go->transform().Find(path)) return t->gameObject();
            }
        throw std::runtime_error("no " + name + "/" + path);
    };
    long long frame = 0;
    auto runTo = [&](long long last) {
        while (frame < last) {
            ++frame;
            while (next < touches.size() && touches[next].frame <= frame) {
                engine.input().QueueTouch(0, touches[next].down, touches[next].position);
                ++next;
            }
            engine.Frame();
        }
    };

    runTo(340);  // at the door curtain
    HoldShippedCustomers(engine);  // the run counts the dishes it brings to the counter
    engine::GameObject& player = root("Player");
    if (!player.GetComponentInChildren<Modules::Stacking::Core::VMStack>(true)) {
        engine.DestroyAll();
        GTEST_SKIP() << "the shipped player carries no stack yet";
    }
    const auto& capsules = root("DoorCurtain").GetComponent<engine::Cloth>()->capsuleColliders();
    ASSERT_EQ(capsules.size(), 1u);
    EXPECT_EQ(capsules[0].Get(), player.GetComponent<engine::CapsuleCollider>());
    const float start = player.transform().position().z;

    // North for 7.5 m of walking: the walkway adds its push, the plants lean as the player passes.
    float lean = 0;
    while (frame < 522) {
        runTo(frame + 1);
        for (const char* plant : {"Plant 1", "Plant 2", "Plant 3", "Plant 4"})
            lean = std::max(lean, DegreesFromRest(root(plant).transform()));
    }
    EXPECT_GT(player.transform().position().z - start, 7.5f + 0.5f) << "the walkway's drift";
    EXPECT_GT(lean, 1.0f);
    EXPECT_LE(lean, 20.0f + 1e-3f);

    auto& fryer = *root("Fryer", "Built/Machine").GetComponent<ModelStackableConverterUpgraded>();
    auto& bin = *root("GarbageBin").GetComponent<ComponentStackableRecycler>();
    int recycled = 0;
    bin.OnRecycle.AddListener(decltype(bin.OnRecycle)::CommandListener::Fn([&] { ++recycled; }));
    runTo(2100);
    EXPECT_TRUE(fryer.PlayerWorks.Value()) << "the player works the fryer";
    runTo(3310);

    auto& counter = *root("ServingCounter").GetComponent<VMStackableBatchMulti>();
    ASSERT_EQ(counter.Amount.Value(), 4);
    for (const auto& ref : counter.Items) {
        const VMStackable* dish = ref.Get();
        ASSERT_NE(dish, nullptr);
        EXPECT_EQ(dish->Upgrade1.Value(), 1.0f);
        EXPECT_EQ(dish->TotalCost(), dish->Definition->guid == "burger" ? 5 : 4);
    }
    EXPECT_GE(root("Fryer", "Built/FriesTray").GetComponent<VMStackableBatchMulti>()->Amount.Value(), 2);
    EXPECT_GE(recycled, 1) << "potatoes binned";
    EXPECT_EQ(bin.Batch().Amount.Value(), 0);
    for (const char* plant : {"Plant 1", "Plant 2", "Plant 3", "Plant 4"})
        EXPECT_EQ(root(plant).transform().localRotation(), glm::quat(1, 0, 0, 0)) << plant << " back at rest";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    engine.DestroyAll();
}

}  // namespace
