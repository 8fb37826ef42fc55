// The full-load scene of the benchmarks (content/scenes/Bench.json, left out of the build list):
// it loads over the booted game by its path and fills up as the benchmark expects, 60 diners
// buying at ten showcases and paying at six checkouts, ten workers carrying from eight grills,
// two hundred billboards, without a warning once it stands.
#include <string>

#include <gtest/gtest.h>

#include "Modules/CustomerSystem/CustomerPoolManager.h"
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
    EXPECT_EQ(CountInScene<Modules::ViewpointSystem::LookCameraComponent>(true), 200);
    EXPECT_EQ(CountInScene<Modules::StackableShowcase::ComponentStackableShowcase>(), 10);
    EXPECT_EQ(CountInScene<Modules::CustomerSystem::ModelCashbox>(), 6);
    EXPECT_GE(CountInScene<Modules::Stacking::Core::VMStackable>(), 300) << "the stations, stacks and flights";
    // Visits end at the checkouts: diners that bought and paid leave and new ones come in. The
    // count in the first minute moves with the run's random draws (9 to 12 seen), so it asks for some.
    EXPECT_GE(log.Count(engine::LogLevel::Info, "Customer left: customer_bench_diner"), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
