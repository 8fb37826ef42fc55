/*
 * Gives each stacking test a small world of its own, built from JSON written to a temporary
 * folder. The constructor writes the files, loads them, opens an empty scene and steps a frame
 * before it looks up the assets, so a test body starts with its item kinds and capacity node in
 * hand. The helpers then place stacks, batches, areas and items in that scene. The carried stack
 * takes its capacity from the shared node, while a batch is given its capacity directly.
 */
#pragma once
// Test content for the item world: item kinds (burger, fries, a heavy crate, one without a
// template), a capacity node and a booster, the item and joint templates, and a carried stack
// template with its interactor. Helpers make batches and areas in the scene.
#include <functional>
#include <memory>
#include <string>

#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Stacking/BatchInteraction/BatchInteractionArea.h"
#include "Modules/Stacking/BatchInteraction/ComponentBatchInteractor.h"
#include "Modules/Stacking/Core/AreaHideStack.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "Core/Pooling/PrefabPool.h"
#include "engine/BoxCollider.h"
#include "engine/Content.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace stacking_test {

using Modules::Stacking::BatchInteraction::BatchInteractionArea;
using Modules::Stacking::BatchInteraction::BatchInteractionMode;
using Modules::Stacking::BatchInteraction::ComponentBatchInteractor;
using Modules::Stacking::Core::AreaHideStack;
using Modules::Stacking::Core::StackableDefinition;
using Modules::Stacking::Core::VMStack;
using Modules::Stacking::Core::VMStackable;
using Modules::Stacking::Core::VMStackableBatchMulti;

class StackingTest : public EngineTest {
protected:
    // Delegates with a callback that writes nothing, for tests content with the standard files;
    // TEST_F needs this default constructor.
    StackingTest() : StackingTest([](TempDir&) {}) {}
    // `extra` writes further content files before the content loads.
    explicit StackingTest(const std::function<void(TempDir&)>& extra) {
        // The scene list has one entry, which is the index 0 loaded below.
        dir.Write("build.json", R"({"scenes": ["scenes/Empty.json"]})");
        dir.Write("scenes/Empty.json", R"({"objects": []})");
        dir.Write("assets/burger.json",
                  R"({"type": "StackableDefinition", "id": "burger", "fields": {"guid": "burger", "prefab": {"template": "Burger"}, "weight": 1}})");
        // Fries and the crate name the Burger template too, so the three kinds differ in guid and
        // weight but not in the object that is spawned.
        dir.Write("assets/fries.json",
                  R"({"type": "StackableDefinition", "id": "fries", "fields": {"guid": "fries", "prefab": {"template": "Burger"}, "weight": 1}})");
        dir.Write("assets/crate.json",
                  R"({"type": "StackableDefinition", "id": "crate", "fields": {"guid": "crate", "prefab": {"template": "Burger"}, "weight": 2.5}})");
        // Has no prefab field, so tests can ask for a kind that has nothing to spawn.
        dir.Write("assets/ghost.json",
                  R"({"type": "StackableDefinition", "id": "ghost", "fields": {"guid": "ghost", "weight": 1}})");
        // The id and the guid differ on purpose of lookup: Asset takes the id, "node_cap", not the
        // guid, "cap".
        dir.Write("assets/node_cap.json",
                  R"({"type": "ProgressionNode", "id": "node_cap", "fields": {"guid": "cap", "initialStep": 0, "analyticsName": "Cap"}})");
        dir.Write("templates/Burger.json",
                  R"({"name": "Burger", "components": [{"type": "VMStackable", "fields": {"cost1": 3, "cost2": 4, "cost3": 9, "cost4": 9}}]})");
        // A link of the column bends about its x axis by at most 20 degrees either way, and its
        // spring pulls it back towards 0. Gravity is off, so links don't sag under their own
        // weight.
        dir.Write("templates/Joint.json", R"({"name": "Joint", "components": [
            {"type": "Rigidbody", "fields": {"useGravity": false, "angularDrag": 0.5}},
            {"type": "HingeJoint", "fields": {"axis": [1, 0, 0], "useLimits": true, "limits": {"min": -20, "max": 20},
              "useSpring": true, "spring": {"spring": 60, "damper": 4, "targetPosition": 0}}}]})");
        // The jointRoot field refers to the child below by its id, "root", not its name. That
        // child's body is kinematic, so physics doesn't push it around and the column has a firm
        // base, 1 m up and 0.5 m forward of the stack.
        dir.Write("templates/Stack.json", R"({"name": "Stack", "components": [
            {"type": "VMStack", "fields": {"jointPrefab": {"template": "Joint"}, "jointRoot": {"ref": "root"},
              "channelCapacity": {"node": {"asset": "node_cap"}, "levels": [4, 2, 0]},
              "capacityBooster": {"definition": null, "commonValue": 1, "boostedValue": 1}}},
            {"type": "ComponentBatchInteractor"}],
          "children": [{"id": "root", "name": "Root", "position": [0, 1, 0.5], "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "HingeJoint"}]}]})");
        // Runs before the content loads, so files written here are loaded with the rest. The asset
        // pointers are still null at this point and must not be used in the callback.
        extra(dir);
        engine().LoadContent(dir.path().string());
        (void)engine().scenes().LoadSceneAsync(0);
        // The scene load is asynchronous, so a frame passes before anything is made in the scene.
        Step();
        burger = Asset<StackableDefinition>("burger");
        fries = Asset<StackableDefinition>("fries");
        crate = Asset<StackableDefinition>("crate");
        ghost = Asset<StackableDefinition>("ghost");
        capNode = Asset<Modules::Progression::ProgressionNode>("node_cap");
    }

    template <class T>
    T* Asset(const char* id) {
        return engine().content()->FindAsset<T>(id);
    }

    // The stack comes from the template, with its interactor and joint root, and the scene owns
    // it; the reference holds only as long as its object does.
    VMStack& MakeStack(glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject* t = engine().content()->FindTemplate("Stack");
        engine::GameObject& go = engine::Instantiate(*t, position, glm::quat(1, 0, 0, 0));
        return *go.GetComponent<VMStack>();
    }

    // A grid batch allowing the given kinds, anchored at its object, with a capacity.
    VMStackableBatchMulti& MakeBatch(std::initializer_list<StackableDefinition*> allowed, int32_t capacity,
                                    glm::vec3 position = glm::vec3(5, 0, 0)) {
        engine::GameObject& go = Create("Batch");
        go.transform().SetPosition(position);
        auto& batch = go.AddComponent<VMStackableBatchMulti>();
        // Kinds are added after the component is already live, unlike in the source tests, where
        // the batch is filled in while inactive.
        for (auto* a : allowed) batch.allowed.emplace_back(a);
        batch.Capacity.SetValue(capacity);
        return batch;
    }

    // An interaction area of the batch: a 2 x 4 x 2 box around `center`.
    BatchInteractionArea& MakeArea(VMStackableBatchMulti& batch, BatchInteractionMode mode, glm::vec3 center) {
        engine::GameObject& go = Create("Area");
        go.transform().SetParent(&batch.transform(), false);
        // Sets the world position after parenting, so the centre is not relative to the batch. An
        // area at (5, 0, 2) for a batch at (5, 0, 0) ends up 2 m in front of it.
        go.transform().SetPosition(center);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = glm::vec3(2, 4, 2);
        auto& area = go.AddComponent<BatchInteractionArea>();
        area.interactionMode = mode;
        return area;
    }

    // The result is dereferenced straight away, so the kind must be one with a template.
    VMStackable& Spawn(StackableDefinition* type, glm::vec3 at = glm::vec3(0, 0, 3)) {
        VMStackable* item = type->Spawn();
        item->Tf().SetPosition(at);
        return *item;
    }

    // Counts the idle items in the pool of the burger's prefab, which shows whether removed items
    // went back for reuse.
    size_t IdleItems() {
        return Core::Pooling::PrefabPool<VMStackable>::Instance(*burger->prefab.Get()).IdleCount();
    }

    // Steps whole frames for a flight's 0.3 s and one frame more, so it has landed.
    void Land() { StepSeconds(0.3); Step(); }

    TempDir dir;
    // These point into the loaded content and are not owned here. They are set at the end of the
    // constructor.
    StackableDefinition* burger = nullptr;
    StackableDefinition* fries = nullptr;
    StackableDefinition* crate = nullptr;
    StackableDefinition* ghost = nullptr;
    Modules::Progression::ProgressionNode* capNode = nullptr;
};

}  // namespace stacking_test
