// The shipped Level 1's ambient visitors: their spots and spawn points stand on the navigation
// mesh (so a visitor's 0.5 m arrival can pass) and the two cells of each dialogue point are at
// least 1.2 m apart (two bodies fit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Modules/VisualNpc/DialogueNpcPoints.h"
#include "Modules/VisualNpc/FollowSplineNpcSplines.h"
#include "Modules/VisualNpc/VisualNpcChairPoints.h"
#include "Modules/VisualNpc/VisualNpcIdlePoints.h"
#include "Modules/VisualNpc/VisualNpcSpawnPoints.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/SceneManager.h"

namespace {

using namespace Modules::VisualNpc;

TEST(ShippedVisitors, SpotsAndSpawnPointsStandOnTheMeshAndTalkersHaveRoom) {
    engine::CapturingLogSink log;
    engine::EngineOptions options;
    options.logSink = &log;
    engine::Engine engine(options);
    engine.LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine.scenes().LoadSceneAsync(0);
    for (int i = 0; i < 30; ++i) engine.Frame();
    auto* dialogue = DialogueNpcPoints::Container().Resolve(true).Get();
    auto* chairs = VisualNpcChairPoints::Container().Resolve(true).Get();
    auto* idle = VisualNpcIdlePoints::Container().Resolve(true).Get();
    auto* points = VisualNpcSpawnPoints::Container().Resolve(true).Get();
    ASSERT_TRUE(dialogue && chairs && idle && points && FollowSplineNpcSplines::Container().Resolve(true).Get());
    std::vector<glm::vec3> places;
    for (const auto& d : dialogue->_components) {
        places.push_back(d->transform().position());
        places.push_back(d->SecondCell()->transform().position());
        EXPECT_GE(glm::distance(d->transform().position(), d->SecondCell()->transform().position()), 1.2f);
    }
    for (const auto& c : chairs->_components) places.push_back(c->transform().position());
    for (const auto& i : idle->_components) places.push_back(i->transform().position());
    for (const auto& p : points->_spawnPoints) places.push_back(p->transform().position());
    EXPECT_EQ(places.size(), 4u + 4u + 3u + 2u);
    for (const glm::vec3& place : places) {
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(place, hit, 1.0f)) << place.x << ", " << place.z;
        EXPECT_LE(glm::distance(hit.position, place), 0.1f) << place.x << ", " << place.z;
    }
    engine.DestroyAll();
}

}  // namespace
