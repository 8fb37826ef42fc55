#include <cmath>

#include "Core/Pooling/PrefabPool.h"
#include "Modules/Pointers/MeshPointer.h"
#include "Modules/Pointers/PointerDefinition.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/Content.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Modules::Pointers;

namespace {

class PointerTest : public EngineTest {
protected:
    PointerTest() {
        dir.Write("build.json", R"({"scenes": ["scenes/Level.json"]})");
        dir.Write("scenes/Level.json", R"({"objects": [
            {"name": "Camera", "components": [{"type": "Camera"}, {"type": "ServiceViewpointHandler"}]}]})");
        dir.Write("templates/Marker.json", R"({"name": "Marker", "components": [
            {"type": "MeshPointer", "fields": {"lerpForce": 16, "pulseAmplitude": 0}}]})");
        engine().LoadContent(dir.path().string());
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        definition.prefab.Reset(engine().content()->FindTemplate("Marker")->GetComponent<MeshPointer>());
        rig = Modules::ViewpointSystem::ServiceViewpointHandler::Container().Resolve(true).Get();
    }
    ~PointerTest() override { PointerDefinition::Pointers().clear(); }
    Core::Pooling::PrefabPool<APointer>& pool() { return Core::Pooling::PrefabPool<APointer>::Instance(*definition.prefab); }
    engine::Transform& Target(glm::vec3 at) {
        auto& go = Create("Target");
        go.transform().SetPosition(at);
        return go.transform();
    }

    TempDir dir;
    PointerDefinition definition;
    Modules::ViewpointSystem::ServiceViewpointHandler* rig = nullptr;
};

TEST_F(PointerTest, RemoveTwiceAndSpawnTwice) {
    engine::Transform& target = Target({0, 0, 10});
    APointer& first = definition.Spawn(target);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_TRUE(definition.Remove(&target));
    EXPECT_FALSE(definition.Remove(&target)) << "the entry went with the first removal";
    EXPECT_EQ(pool().IdleCount(), 1u);

    APointer& a = definition.Spawn(target);
    APointer& b = definition.Spawn(target);
    EXPECT_EQ(&a, &b) << "the old pointer went back to the pool and was taken again";
    EXPECT_TRUE(definition.Remove(&target));
    EXPECT_EQ(pool().IdleCount(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(PointerTest, PointerOfADestroyedTargetReturnsToItsPool) {
    engine::Transform& target = Target({0, 0, 10});
    APointer& pointer = definition.Spawn(target);
    engine().DestroyImmediate(&target.gameObject());
    Step();
    EXPECT_FALSE(pointer.gameObject().activeSelf());
    EXPECT_TRUE(PointerDefinition::Pointers().empty());
    EXPECT_EQ(pool().IdleCount(), 1u);
}

TEST_F(PointerTest, DestroyedPointerOnlyLeavesTheRegistry) {
    engine::Transform& target = Target({0, 0, 10});
    APointer& pointer = definition.Spawn(target);
    engine().DestroyImmediate(&pointer.gameObject());
    EXPECT_TRUE(PointerDefinition::Pointers().empty());
    EXPECT_FALSE(definition.Remove(&target));
    EXPECT_EQ(pool().IdleCount(), 0u);
}

TEST_F(PointerTest, BottomEdgeIsVisibleAndALongFrameJumpsToTheGoal) {
    const glm::vec3 edge = rig->Camera()->ViewportToWorldPoint({0.5f, 0.0f, 10.0f});
    engine::Transform& target = Target(edge);
    APointer& pointer = definition.Spawn(target);
    engine::Time::SetTimeScale(12.0f);  // a 0.2 s frame: 0.2 x 16 is clamped to 1
    Step();
    EXPECT_NEAR(glm::distance(pointer.transform().position(), edge + glm::vec3(0, 3, 0)), 0.0f, 1e-4f);
}

}  // namespace
