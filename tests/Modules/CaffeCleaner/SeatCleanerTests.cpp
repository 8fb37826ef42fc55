/*
 * Runs ModelCaffeCleaner on a baked 20 x 20 m ground and checks where it stands, which seat it
 * picks and how fast it removes garbage. The fixture builds the ground, the booster, the parking
 * spot and the cleaner; MakeSeat then adds seats with a filled pile. A running booster sends the
 * cleaner to a seat, and progress is read from its Seat, its position and the piles' amounts as
 * frames are stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/CaffeCleaner/GarbageSeat.h"
#include "Modules/CaffeCleaner/ModelCaffeCleaner.h"
#include "Modules/Stacking/StackingFixture.h"
#include "engine/BoxCollider.h"
#include "Core/Utils/Helper.h"
#include "engine/MathUtil.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationSettings.h"
#include "engine/SceneManager.h"

namespace {

using namespace stacking_test;

class SeatCleanerTest : public StackingTest {
protected:
    SeatCleanerTest() {
        auto& ground = Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
        ground.navigationStatic = true;
        engine::NavigationSettings settings;
        // The bake has to follow the ground's collider and its navigationStatic flag, and it comes
        // before the agent is added, which needs the mesh to walk on.
        engine().Facility<engine::Navigation>().Bake(engine().scenes().GetActiveScene(), settings);
        booster = std::make_unique<Modules::Boosters::BoosterDefinition>();
        booster->guid = "booster_seat";
        booster->Enable();
        auto& spot = Create("Parking");
        spot.transform().SetPosition({0, 0, -4});
        spot.transform().SetRotation(engine::Mathf::Euler({0, 90, 0}));
        auto& go = Create("SeatCleaner");
        // The object stays off until the booster, agent and parking spot are set, so that nothing
        // on it wakes with empty references.
        go.SetActive(false);
        go.transform().SetPosition({0, 0, -4});
        auto& agent = go.AddComponent<engine::NavMeshAgent>();
        cleaner = &go.AddComponent<ModelCaffeCleaner>();
        cleaner->definition.Reset(booster.get());
        cleaner->agent.Reset(&agent);
        cleaner->parking.Reset(&spot.transform());
        go.SetActive(true);
    }
    ~SeatCleanerTest() override {
        // The cleaner's definition points at the booster without owning it, so the scene objects
        // must be gone before the booster is freed.
        engine().DestroyAll();
        booster.reset();
    }
    // Builds a seat whose pile takes burgers up to 4, so garbage should not exceed that. The items
    // are appended only once the seat is active, and Land() settles them before the seat is
    // returned.
    GarbageSeat& MakeSeat(const std::string& name, glm::vec3 at, int garbage) {
        auto& go = Create(name);
        go.SetActive(false);
        go.transform().SetPosition(at);
        auto& pile = go.AddComponent<VMStackableBatchMulti>();
        pile.allowed.emplace_back(burger);
        pile.Capacity.SetValue(4);
        auto& seat = go.AddComponent<GarbageSeat>();
        seat.pile.Reset(&pile);
        go.SetActive(true);
        for (int i = 0; i < garbage; ++i) pile.Append(Spawn(burger, at));
        Land();
        return seat;
    }
    // Degrees left between the cleaner's rotation and the spot's 90 degree yaw: multiplying by the
    // inverse of the target leaves the remaining turn, which is 0 when aligned and 90 for an
    // unrotated cleaner.
    float Facing() { return glm::degrees(glm::angle(cleaner->transform().rotation() * glm::inverse(engine::Mathf::Euler({0, 90, 0})))); }
    float DistanceTo(glm::vec3 p) { return glm::distance(cleaner->transform().position(), p); }

    std::unique_ptr<Modules::Boosters::BoosterDefinition> booster;
    ModelCaffeCleaner* cleaner = nullptr;
};

TEST_F(SeatCleanerTest, WithoutSeatsItParksAndTurnsToTheSpotsFacingBoosterOrNot) {
    for (bool boosted : {false, true}) {
        if (boosted) booster->AddSeconds(100);
        // Turned back to no rotation, 90 degrees off the spot, so that the boosted pass has to
        // turn again and cannot pass on the first pass's result.
        cleaner->transform().SetRotation(glm::quat(1, 0, 0, 0));
        StepSeconds(5);
        EXPECT_LT(DistanceTo({0, 0, -4}), 0.5f) << boosted;
        EXPECT_LT(Facing(), 1.0f) << boosted;
        EXPECT_EQ(cleaner->Seat.Get(), nullptr);
    }
}

TEST_F(SeatCleanerTest, ASeatCleanedMeanwhileIsDroppedForTheNearestOtherAndGarbageGoesOneAFrameInReach) {
    // From the parking spot at (0, 0, -4) this seat is about 4.5 m away and the other about 9.4 m,
    // so the nearest choice is clear.
    auto& near = MakeSeat("Seat 1", {2, 0, 0}, 2);
    auto& far = MakeSeat("Seat 2", {-5, 0, 4}, 2);
    booster->AddSeconds(100);
    Step();
    EXPECT_EQ(cleaner->Seat.Get(), static_cast<ISeat*>(&near));
    Step(5);
    EXPECT_EQ(near.pile->Amount.Value(), 2) << "out of reach";
    // PopGarbage hands an item back through this pointer and returns false once the pile is empty,
    // so the loop clears the seat without the cleaner.
    VMStackable* taken = nullptr;
    while (near.PopGarbage(taken)) taken->Remove();  // someone else cleaned it
    Step();
    EXPECT_EQ(cleaner->Seat.Get(), static_cast<ISeat*>(&far));
    // The loop ends on the frame the first item goes; the limit of 600 frames turns a cleaner that
    // never arrives into a failure instead of an endless test.
    int frames = 0;
    while (far.pile->Amount.Value() == 2 && frames++ < 600) Step();
    ASSERT_LT(frames, 600);
    EXPECT_EQ(far.pile->Amount.Value(), 1) << "one a frame";
    // The distance is squared, so the limit of 1 means the cleaner stands within one metre of the
    // seat's anchor.
    EXPECT_LT(Core::Utils::Helper::SqrDistance(cleaner->transform().position(), far.Anchor().position()), 1.0f);
    Step();
    EXPECT_EQ(far.pile->Amount.Value(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Seat cleaner took garbage: Seat 2"), 2);
    Step();
    EXPECT_EQ(cleaner->Seat.Get(), nullptr);
}

}  // namespace
