/*
 * Checks two ways of reaching components by type: markers, which join a set shared by their type
 * while they are enabled, and a definition, which makes one instance from a prefab on first
 * request and tells its listeners. The marker set outlives a single test and has to be emptied
 * between tests. The definition is built afresh for each test, with its prefab assigned before it
 * is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/DependencyManagement/GlobalServiceDefinition.h"
#include "Core/DependencyManagement/MarkerEntity.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace Core::DependencyManagement;

namespace {

struct MarkedArea : MarkerEntity<MarkedArea> {};

struct ModelGlobalThing : engine::Behaviour {};
struct GlobalThingDefinition : GlobalServiceDefinition<ModelGlobalThing> {};

}  // namespace

ENGINE_REGISTER_COMPONENT(ModelGlobalThing, "TestsModelGlobalThing");

namespace {

std::string Walk() {
    std::string out;
    // Walks go newest first, so the marker that joined last is the first letter.
    for (MarkedArea* a : MarkedArea::Set()) out += a->name();
    return out;
}

class MarkerEntityTest : public EngineTest {
protected:
    // The set belongs to the type and lives on after the test; a member left in it would appear in
    // the next test's walk.
    ~MarkerEntityTest() override { MarkedArea::Set().Clear(); }
};

TEST_F(MarkerEntityTest, IsAMemberOfItsTypeSetExactlyWhileEnabled) {
    EXPECT_EQ(&MarkedArea::Set(), &ZelLocator::Set<MarkedArea>());
    auto& a = Create("A").AddComponent<MarkedArea>();
    auto& bObject = Create("B");
    auto& b = bObject.AddComponent<MarkedArea>();
    EXPECT_EQ(Walk(), "BA");

    a.SetEnabled(false);
    EXPECT_EQ(Walk(), "B");
    a.SetEnabled(true);
    EXPECT_EQ(Walk(), "AB") << "re-enabled members come back as the newest";

    // Deactivating the object has the same effect as disabling the component: the marker leaves
    // the set.
    bObject.SetActive(false);
    EXPECT_FALSE(MarkedArea::Set().Contains(&b));
    engine().DestroyImmediate(&a.gameObject());
    EXPECT_EQ(MarkedArea::Set().Count(), 0);
}

TEST_F(MarkerEntityTest, ComponentOnAnInactiveObjectIsNotAMember) {
    auto& go = Create("A");
    go.SetActive(false);
    // The component is not enabled while its object is inactive, so it joins only at
    // SetActive(true).
    go.AddComponent<MarkedArea>();
    EXPECT_EQ(MarkedArea::Set().Count(), 0);
    go.SetActive(true);
    EXPECT_EQ(Walk(), "A");
}

class GlobalServiceDefinitionTest : public EngineTest {
protected:
    // Members are initialised before a constructor body runs, so definition already exists here
    // although it is declared further down.
    GlobalServiceDefinitionTest() {
        auto& prefab = Create("Thing").AddComponent<ModelGlobalThing>();
        definition->prefab = &prefab;
        definition->Enable();
    }
    std::unique_ptr<GlobalThingDefinition> definition = std::make_unique<GlobalThingDefinition>();
    std::vector<const ModelGlobalThing*> heard;
    void Listen() {
        definition->AddInstanceListener(GlobalThingDefinition::InstanceListener::Fn(
            [this](const engine::Ref<ModelGlobalThing>& i) { heard.push_back(i.Get()); }));
    }
};

TEST_F(GlobalServiceDefinitionTest, InstanceIsCreatedOnceFromTheTemplateAndReplacedAfterDestruction) {
    Listen();
    ModelGlobalThing& first = definition->Instance();
    EXPECT_NE(&first, definition->prefab.Get());
    EXPECT_EQ(&definition->Instance(), &first);
    EXPECT_EQ(first.gameObject().scene(), &engine().scenes().GetActiveScene());
    // The null was recorded by Listen, when there was no instance yet. The second call to Instance
    // returned the existing one and added no entry.
    EXPECT_EQ(heard, (std::vector<const ModelGlobalThing*>{nullptr, &first}));

    engine().DestroyImmediate(&first.gameObject());
    ModelGlobalThing& second = definition->Instance();
    EXPECT_TRUE(second.IsAlive());
    EXPECT_NE(&second, definition->prefab.Get());
    // The destruction itself is not announced: the count goes from two to three only when the
    // replacement is made.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], &second);
}

TEST_F(GlobalServiceDefinitionTest, LateListenerIsCalledAtOnceWithTheCurrentCopy) {
    ModelGlobalThing& instance = definition->Instance();
    Listen();
    EXPECT_EQ(heard, (std::vector<const ModelGlobalThing*>{&instance}));
}

TEST_F(GlobalServiceDefinitionTest, CreatingWhileTheApplicationIsStoppedFails) {
    // No instance exists yet, so the request below has to create one, and that is what the stopped
    // application refuses.
    engine().application().isPlaying = false;
    try {
        definition->Instance();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Application stopped");
    }
}

}  // namespace
