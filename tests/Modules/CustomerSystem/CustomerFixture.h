/*
 * Builds the small world that the customer tests share: a player and a helper, each with a trigger
 * invoker, and on request progression nodes, customer kinds and spawn points. A kind made by
 * MakeKind clones one shared customer template and spawns nothing until MakePoint lists it at a
 * point in the scene. The fixture owns nodes and kinds, while the scene owns the objects. Kinds
 * point at nodes by raw pointer, so a node has to outlive the kinds that use it.
 */
#pragma once
// A bare customer kind, nodes, the player with its trigger invoker and a helper actor with one
// of its own, on the item-world test content.
#include <memory>
#include <string>
#include <vector>

#include "Modules/CustomerSystem/ACustomer.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/CustomerSystem/CustomerSpawnPoint.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Stacking/StackingFixture.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"

namespace customer_test {

// Counts how often its set-up finishes, which lets a test see that a customer taken from the pool
// again is set up again.
class TestCustomer : public Modules::CustomerSystem::ACustomer {
public:
    int inits = 0;

protected:
    void OnInitDone() override { ++inits; }
};

class CustomerTest : public stacking_test::StackingTest {
protected:
    // Player and helper stand 100 m apart, at x = -50 and x = 50, well away from the spawn points
    // that tests place near the origin.
    CustomerTest() {
        engine::GameObject& playerGo = Create("Player");
        player = &playerGo.AddComponent<Modules::Player::ModelPlayer>();
        playerInvoker = &playerGo.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
        playerGo.transform().SetPosition(glm::vec3(-50, 0, 0));
        engine::GameObject& helperGo = Create("Helper");
        helperGo.AddComponent<TestCustomer>();  // some other view model
        helperInvoker = &helperGo.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
        helperGo.transform().SetPosition(glm::vec3(50, 0, 0));
    }
    ~CustomerTest() override {
        // Kinds go before the nodes they point at.
        managers.clear();
        nodes.clear();
    }

    // One string serves as guid, name and analytics name. The returned reference stays good while
    // more nodes are added, because the vector holds pointers and the nodes themselves do not
    // move.
    Modules::Progression::ProgressionNode& MakeNode(const std::string& guid, int level) {
        auto node = std::make_unique<Modules::Progression::ProgressionNode>();
        node->guid = guid;
        node->setName(guid);
        node->analyticsName = guid;
        node->Enable();
        node->Progress.SetValue(level);
        nodes.push_back(std::move(node));
        return *nodes.back();
    }

    // A kind whose timer is exactly `cooldown` seconds, unlocked by a node at level 0 and with
    // the maximum table on `maxNode`.
    Modules::CustomerSystem::CustomerPoolManager& MakeKind(Modules::Progression::ProgressionNode* maxNode,
                                                          std::vector<int32_t> maxima, float cooldown = 1.0f) {
        // Made once and shared by later kinds. It is parked 100 m below the floor and survives
        // scene loads, so a kind can still spawn after its level is gone.
        if (!customerTemplate) {
            engine::GameObject& go = Create("CustomerDiner");
            go.transform().SetPosition(glm::vec3(0, -100, 0));
            customerTemplate = &go.AddComponent<TestCustomer>();
            engine().scenes().DontDestroyOnLoad(go);
        }
        auto kind = std::make_unique<Modules::CustomerSystem::CustomerPoolManager>();
        kind->SetId("customer_diner");
        kind->prefab = customerTemplate;
        kind->timer.minCooldown = cooldown;
        // Without noise the cooldown is exact, which the tests need to count spawns by time.
        kind->timer.noiseSpread = 0;
        kind->unlockCondition.node = &MakeNode("unlock", 0);
        // Level 0 of the unlock node already lies within 0 to 100, so the kind is open from the
        // start.
        kind->unlockCondition.range = {0, 100, false};
        kind->maxAmount.node = maxNode;
        kind->maxAmount.levels = std::move(maxima);
        kind->Enable();
        managers.push_back(std::move(kind));
        return *managers.back();
    }

    // Several points may list the same kind. They then share its timer and its maximum.
    Modules::CustomerSystem::CustomerSpawnPoint& MakePoint(Modules::CustomerSystem::CustomerPoolManager& kind,
                                                         glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject& go = Create("Spawn");
        go.transform().SetPosition(position);
        auto& point = go.AddComponent<Modules::CustomerSystem::CustomerSpawnPoint>();
        point.poolManagers.emplace_back(&kind);
        return point;
    }

    Modules::Player::ModelPlayer* player = nullptr;
    Modules::TriggerSystem::TriggerInvoker* playerInvoker = nullptr;
    Modules::TriggerSystem::TriggerInvoker* helperInvoker = nullptr;
    TestCustomer* customerTemplate = nullptr;
    std::vector<std::unique_ptr<Modules::Progression::ProgressionNode>> nodes;
    std::vector<std::unique_ptr<Modules::CustomerSystem::CustomerPoolManager>> managers;
};

}  // namespace customer_test
