// The full-load scene of the benchmarks (content/scenes/Bench.json, left out of the build list):
// it loads over the booted game by its path and fills up as the benchmark expects, 60 diners
// buying at ten showcases and paying at six checkouts, ten workers carrying from eight grills,
// the pass carriers keeping about 300 items in the air, the annex's later kinds (vending
// customers, couriers, two VIPs, the critic, visitors, the three robots), two hundred
// billboards, without a warning once it stands.
#include <string>

#include <gtest/gtest.h>

#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Courier/ModelCourier.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/Customers/Vending/ModelCustomerVending.h"
#include "Modules/LawnMowing/LawnCleanerModel.h"
#include "Modules/RestaurantCleaning/PollutionCleanerModel.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "Modules/VisualNpc/ModelVisualNpc.h"
#include "Modules/CaffeCleaner/ModelCaffeCleaner.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/StackWorker/ModelWorkerSpawner.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/ViewpointSystem/LookCameraComponent.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Modules::CustomerSystem::CustomerPoolManager;
using Modules::LevelManagement::Manager::ServiceSceneManager;

class ShippedBenchSceneTest : public EngineTest {
protected:
    template <class T>
    int CountInScene(bool includeInactive = false) {
        int count = 0;
        for (engine::GameObject* root : engine().scenes().GetActiveScene().GetRootGameObjects())
            count += static_cast<int>(root->GetComponentsInChildren<T>(includeInactive).size());
        return count;
    }
};

TEST_F(ShippedBenchSceneTest, TheFullLoadSceneFillsUpAndKeepsServing) {
    engine().preferences().SetInt("node_hire_kitchen", 5);
    engine().preferences().SetInt("node_cashier", 1);
    for (const char* node : {"node_critic", "node_vip_lounge", "node_vip", "node_vip_cell_2", "node_visitors",
                             "node_vending", "node_courier_cashier"})
        engine().preferences().SetInt(node, 1);
    engine().preferences().SetInt("node_courier", 2);
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    EXPECT_EQ(engine().content()->BuildIndexOf("Bench"), -1) << "the game never boots into it";
    (void)engine().scenes().LoadSceneAsync(0);
    for (int i = 0; i < 1200; ++i) {
        Step();
        auto manager = ServiceSceneManager::Container.Resolve(true);
        if (manager.Get() && manager->Ready.Value()) break;
    }
    engine::SceneLoadOperation load = engine().scenes().LoadSceneFileAsync("scenes/Bench.json");
    Step();
    ASSERT_TRUE(load.isDone());
    ASSERT_EQ(load.error(), "");
    EXPECT_EQ(engine().scenes().GetActiveScene().name(), "Bench");
    // The scene's own; the VIPs and the critic bring theirs when they come.
    EXPECT_EQ(CountInScene<Modules::ViewpointSystem::LookCameraComponent>(true), 200);
    for (const char* id : {"booster_seat_cleaner", "booster_floor_cleaner", "booster_lawn_mower"}) {
        auto* booster = engine().content()->FindAsset<Modules::Boosters::BoosterDefinition>(id);
        ASSERT_NE(booster, nullptr) << id;
        booster->AddSeconds(3600);
    }
    // Level 1's experience stars still in the air when it went end within the first seconds,
    // each with its "EZ interrupted" warning.
    StepSeconds(3);
    auto critic = Modules::RestaurantCritic::ServiceRestaurantCritic::Container().Resolve(true);
    ASSERT_NE(critic.Get(), nullptr);
    ASSERT_TRUE(critic->IsSpawnAvailable());
    EXPECT_TRUE(critic->SpawnCritic());
    log.Clear();

    StepSeconds(60);
    auto* diners = engine().content()->FindAsset<CustomerPoolManager>("customer_bench_diner");
    ASSERT_NE(diners, nullptr);
    EXPECT_EQ(diners->CurrentCount(), 60);
    int workers = 0;
    for (engine::GameObject* root : engine().scenes().GetActiveScene().GetRootGameObjects())
        for (auto* spawner : root->GetComponentsInChildren<Modules::StackWorker::ModelWorkerSpawner>())
            workers += static_cast<int>(spawner->Current().size());
    EXPECT_EQ(workers, 10);
    EXPECT_EQ(CountInScene<Modules::StackableShowcase::ComponentStackableShowcase>(), 10);
    EXPECT_EQ(CountInScene<Modules::CustomerSystem::ModelCashbox>(), 6);
    EXPECT_GE(CountInScene<Modules::Stacking::Core::VMStackable>(), 600) << "the stations, stacks and flights";
    int flying = 0;
    for (engine::GameObject* root : engine().scenes().GetActiveScene().GetRootGameObjects())
        for (auto* item : root->GetComponentsInChildren<Modules::Stacking::Core::VMStackable>())
            flying += item->IsFlying() ? 1 : 0;
    EXPECT_GE(flying, 250) << "the pass carriers take and drop an item a frame each";
    EXPECT_GE(CountInScene<Modules::Customers::Vending::ModelCustomerVending>(), 1);
    EXPECT_GE(CountInScene<Modules::Courier::ModelCourier>(), 1);
    EXPECT_EQ(CountInScene<Modules::VipCustomer::VipCustomerModel>(), 2);
    EXPECT_EQ(CountInScene<Modules::RestaurantCritic::CriticModel>(), 1);
    EXPECT_GE(CountInScene<Modules::VisualNpc::ModelVisualNpc>(), 1);
    EXPECT_EQ(CountInScene<ModelCaffeCleaner>(), 1);
    EXPECT_EQ(CountInScene<Modules::RestaurantCleaning::PollutionCleanerModel>(), 1);
    EXPECT_EQ(CountInScene<Modules::LawnMowing::LawnCleanerModel>(), 1);
    // Visits end at the checkouts: diners that bought and paid leave and new ones come in. The
    // count moves with the run's random draws, so it asks for some; diners who find a free seat
    // eat at the annex's tables first, so it is taken after a minute and a half.
    StepSeconds(30);
    EXPECT_GE(log.Count(engine::LogLevel::Info, "Customer left: customer_bench_diner"), 5);
    EXPECT_GE(log.Count(engine::LogLevel::Info, "Seat cleaner took garbage"), 1) << "the seat cleaner works";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
