// The shipped Level 1's upkeep: the floor with four dirt quads (one under a later node), the
// lawn's 400 tufts in two strips, eight garbage seats and the three robots; the floor robot's
// booster cleans a dirty floor, the seat cleaner's clears the seats.
#include <functional>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/CaffeCleaner/ModelCaffeCleaner.h"
#include "Modules/LawnMowing/ServiceLawnMowing.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/RestaurantCleaning/ServiceRestaurantCleaning.h"
#include "engine/Content.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using Modules::LawnMowing::ServiceLawnMowing;
using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::RestaurantCleaning::ServiceRestaurantCleaning;

class ShippedUpkeepTest : public EngineTest {
protected:
    // The condition is tested before each frame, so one that already holds costs none, and it is
    // not tested again after the last frame. Running out adds a failure without ending the test,
    // so the lines after a call still run.
    void StepUntil(const std::function<bool()>& condition, int maxFrames, const char* what) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return;
            Step();
        }
        ADD_FAILURE() << what << " not reached in " << maxFrames << " frames";
    }
    void Boot() {
        engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        // The scene loads over several frames, so the service may not be there yet when this first
        // asks; the pointer is tested before its Ready value is read.
        StepUntil([] {
            auto m = ServiceSceneManager::Container.Resolve(true);
            return m.Get() && m->Ready.Value();
        }, 1200, "ready");
    }
};

TEST_F(ShippedUpkeepTest, TheFloorTheLawnAndTheSeatsAreLaidOutAndTheBoostersWork) {
    Boot();
    auto* floor = ServiceRestaurantCleaning::Container().Resolve(true).Get();
    auto* lawn = ServiceLawnMowing::Container().Resolve(true).Get();
    auto* seats = ModelCaffeCleaner::Container().Resolve(true).Get();
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(lawn, nullptr);
    ASSERT_NE(seats, nullptr);
    EXPECT_EQ(lawn->GrassEntities().size(), 400u);
    EXPECT_EQ(lawn->Lawns().size(), 2u);
    int seatCount = 0;
    for (ISeat* seat : Core::DependencyManagement::ZelLocator::Set<ISeat>()) seatCount += seat != nullptr;
    EXPECT_EQ(seatCount, 8);
    ASSERT_NE(floor->_counterModel.Get(), nullptr);
    EXPECT_EQ(floor->_counterModel->_paintableMeshes.size(), 4u);
    // Four quads are listed but three are counted, because the one under the locked node joins
    // when that node opens.
    EXPECT_EQ(floor->_counterModel->_counterEvent->counters.size(), 3u) << "the washroom's quad waits for its node";
    EXPECT_FALSE(floor->Cleaner->Painter()->gameObject().activeSelf());
    EXPECT_FALSE(lawn->Cleaner->Cutter()->gameObject().activeSelf());

    // A dirty floor and the robot's booster: the floor is cleaned within the minute.
    floor->PollutionPercentage().SetValue(0.5f);
    floor->Cleaner->BoosterDefinition()->AddSeconds(60);
    seats->definition->AddSeconds(45);
    // At 60 frames a second 3600 frames are the booster's whole minute. The condition reads the
    // log, as the cleaned state itself lasts only for the short fade.
    StepUntil([&] { return log.Count(engine::LogLevel::Info, "Cleaning area cleaned: Floor") > 0; }, 3600, "the floor cleaned");
    StepUntil([&] { return log.Count(engine::LogLevel::Info, "Seat cleaner took garbage") > 0; }, 1200, "garbage taken");
    // Gives the fade time to finish; after it the paint is white again and the ratio is back at
    // exactly 1.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(floor->_counterModel->_counterEvent->Ratio(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
