// The shipped levels' ambient visitors: their spots, stroll points and spawn points stand on the
// navigation mesh (so a visitor's 0.5 m arrival can pass) and the two cells of each dialogue
// point are at least 1.2 m apart (two bodies fit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Modules/Navigation/SplinePoints.h"
#include "Modules/VisualNpc/DialogueNpcPoints.h"
#include "Modules/VisualNpc/FollowSplineNpcSplines.h"
#include "Modules/VisualNpc/States/FollowSplineState.h"
#include "Modules/VisualNpc/VisualNpcChairPoints.h"
#include "Modules/VisualNpc/VisualNpcIdlePoints.h"
#include "Modules/VisualNpc/VisualNpcSpawnPoints.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

using namespace Modules::VisualNpc;

// One row of expectations. The rows are filled by position, so the field order matters: {"Level1",
// 0, 2, 4, 3, 2, 2} means two dialogue points, four chairs, three idle spots, two paths and two
// spawn points.
struct ShippedLevel {
    const char* scene;
    int current;  // the stored "Current" the boot loads
    size_t dialogue, chairs, idle, paths, spawnPoints;
};

// Carries no state; it exists to pass a row to the test, and each row runs with its own engine.
class ShippedVisitors : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(ShippedVisitors, SpotsAndSpawnPointsStandOnTheMeshAndTalkersHaveRoom) {
    const ShippedLevel& level = GetParam();
    engine::CapturingLogSink log;
    engine::EngineOptions options;
    options.logSink = &log;
    engine::Engine engine(options);
    engine.LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    // Must be stored before scene 0 loads, since the boot picks the level from it.
    engine.preferences().SetInt("Current", level.current);
    (void)engine.scenes().LoadSceneAsync(0);
    // Scene 0 comes up first and the level follows some frames later. The wait ends as soon as the
    // name matches, and after 600 frames the assertion below reports the scene that is active
    // instead.
    for (int i = 0; i < 600 && engine.scenes().GetActiveScene().name() != level.scene; ++i) engine.Frame();
    ASSERT_EQ(engine.scenes().GetActiveScene().name(), level.scene);
    for (int i = 0; i < 30; ++i) engine.Frame();
    auto* dialogue = DialogueNpcPoints::Container().Resolve(true).Get();
    auto* chairs = VisualNpcChairPoints::Container().Resolve(true).Get();
    auto* idle = VisualNpcIdlePoints::Container().Resolve(true).Get();
    auto* paths = FollowSplineNpcSplines::Container().Resolve(true).Get();
    auto* points = VisualNpcSpawnPoints::Container().Resolve(true).Get();
    ASSERT_TRUE(dialogue && chairs && idle && paths && points);
    // Exact counts, so adding or removing a spot in a level means updating its row. They also stop
    // the loops below from passing over empty lists.
    EXPECT_EQ(dialogue->_components.size(), level.dialogue);
    EXPECT_EQ(chairs->_components.size(), level.chairs);
    EXPECT_EQ(idle->_components.size(), level.idle);
    EXPECT_EQ(paths->_components.size(), level.paths);
    EXPECT_EQ(points->_spawnPoints.size(), level.spawnPoints);
    std::vector<glm::vec3> places;
    for (const auto& d : dialogue->_components) {
        places.push_back(d->transform().position());
        places.push_back(d->SecondCell()->transform().position());
        EXPECT_GE(glm::distance(d->transform().position(), d->SecondCell()->transform().position()), 1.2f);
    }
    for (const auto& c : chairs->_components) places.push_back(c->transform().position());
    for (const auto& i : idle->_components) places.push_back(i->transform().position());
    for (const auto& p : points->_spawnPoints) places.push_back(p->transform().position());
    for (const auto& path : paths->_components) {
        ASSERT_NE(path->Spline(), nullptr);
        // Sampled with the walking state's own PointCount, so a change to that constant changes
        // the points tested here. The mesh is checked at these samples, not between them.
        Modules::Navigation::SplinePoints walk(*path->Spline(), FollowSplineState::PointCount);
        walk.CreatePositions();
        for (int i = 0; i < walk.Count(); ++i) places.push_back(walk.GetPoint(i));
    }
    // For Level1 this covers 13 places (two cells for each of 2 dialogue points, 4 chairs, 3 idle,
    // 2 spawn points) plus the samples of 2 paths.
    for (const glm::vec3& place : places) {
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(place, hit, 1.0f)) << place.x << ", " << place.z;
        EXPECT_LE(glm::distance(hit.position, place), 0.1f) << place.x << ", " << place.z;
    }
    engine.DestroyAll();
}

// The scene name becomes the test's suffix, so it must be unique and use only characters that
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedVisitors,
                         ::testing::Values(ShippedLevel{"Level1", 0, 2, 4, 3, 2, 2},
                                           ShippedLevel{"Level2", 1, 1, 2, 2, 1, 2}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
