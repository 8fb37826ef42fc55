// The shipped Level 1 with a kitchen worker hired and the helpers unlocked: without any input
// the worker feeds the seasoning line and fills the showcase with priced dishes only; a helper
// invited from the window's free slot carries and leaves at the end of its work.
#include <functional>
#include <string>

#include "Modules/HelperPlayer/ServiceHelperPlayer.h"
#include "Modules/HelperPlayer/UiHelperPlayerDisplay.h"
#include "Modules/HelperPlayer/UiHelperPlayerWindowModel.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/StackWorker/ModelWorkerSpawner.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Modules::HelperPlayer::ServiceHelperPlayer;
using Modules::Stacking::Core::VMStackableBatchMulti;

// Each test writes its preferences first and then calls Load, so the level comes up with the hired
// worker or the helpers already in place.
class ShippedWorkerContentTest : public EngineTest {
protected:
    void Load() {
        engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        // Waits up to 1200 frames, 20 seconds at 60 frames a second, and returns in the first
        // frame that finds the level ready.
        for (int i = 0; i < 1200; ++i) {
            auto m = Modules::LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true);
            // The scene service may not be there in the first frames, so the reference is tested
            // before Ready is read through it.
            if (m.Get() && m->Ready.Value()) return;
            Step();
        }
        FAIL() << "the level did not get ready";
    }
    // Looks at the scene's root objects only and gives the first one with that name, or null.
    // Children are reached from there with Find.
    engine::GameObject* Root(const std::string& name) {
        for (engine::GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) return go;
        return nullptr;
    }
};

TEST_F(ShippedWorkerContentTest, AHiredWorkerFillsTheShowcaseWithPricedDishesOnly) {
    engine().preferences().SetInt("node_hire_kitchen", 1);
    Load();
    engine::GameObject* crew = Root("KitchenCrew");
    ASSERT_NE(crew, nullptr);
    auto& spawner = *crew->GetComponent<Modules::StackWorker::ModelWorkerSpawner>();
    // One purchased level stands for one worker, present as soon as Load returns.
    EXPECT_EQ(spawner.Current().size(), 1u);
    auto& showcase = *Root("ServingCounter")->GetComponent<VMStackableBatchMulti>();
    StepSeconds(180);
    EXPECT_GT(showcase.Amount.Value(), 0) << "the worker filled the showcase";
    // A priced dish has Upgrade1 at 1. The loop would also pass on an empty showcase, which is why
    // the amount is tested first.
    for (const auto& item : showcase.Items) EXPECT_FLOAT_EQ(item->Upgrade1.Value(), 1.0f) << "priced only";
    EXPECT_GT(engine().preferences().GetInt("node_dishes_made", 0), 5) << "the line was fed";
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ShippedWorkerContentTest, AnInvitedHelperCarriesAndLeavesAtTheEndOfItsWork) {
    // Zero is already an unlocked node, as the CanSpawnHelper check confirms. A locked one is at
    // -1 in the spawner's tests.
    engine().preferences().SetInt("node_helpers", 0);
    Load();
    ServiceHelperPlayer& service = *ServiceHelperPlayer::Container.Resolve();
    ASSERT_TRUE(service.CanSpawnHelper());
    auto& window = *Modules::HelperPlayer::UiHelperPlayerWindowModel::Container.Resolve();
    window.Visible.SetValue(true);
    Step();  // the slots' presenters start with the window's first shown frame
    auto* slots = Root("HelperWindow")->transform().Find("Window");
    ASSERT_NE(slots, nullptr);
    auto& first = *slots->Find("Slot 1")->gameObject().GetComponent<Modules::HelperPlayer::UiHelperPlayerDisplay>();
    EXPECT_TRUE(first.Visible.Value());
    EXPECT_FALSE(first.Data.Value().Nickname.empty());
    // Emitting the slot's command does what a click would. No frame runs before the checks that
    // follow, so closing the window and bringing in the helper must both happen inside this call.
    first.Clicked.Emit();
    EXPECT_FALSE(window.Visible.Value());
    // Held as a Ref because the helper is destroyed during the test and IsAlive is still asked
    // afterwards.
    engine::Ref<Modules::HelperPlayer::HelperPlayerModel> helper = service.CurrentHelper.Value();
    ASSERT_TRUE(helper.IsAlive());
    EXPECT_EQ(helper->Stack()->Capacity(), first.Data.Value().Capacity);
    EXPECT_EQ(engine().preferences().GetInt("node_helper_invites", 0), 1);
    bool carried = false;
    // Runs for at most 30 seconds and stops early if the helper goes. IsAlive stands before the
    // body, so Weight is not read from a helper that has left.
    for (int i = 0; i < 60 * 30 && helper.IsAlive(); ++i) {
        // Latched, since the helper may have put its load down again by the last frame.
        carried = carried || helper->Weight() > 0;
        Step();
    }
    EXPECT_TRUE(carried);
    // Together with the 30 seconds above this makes 70, past the 62 the helper can stay at most.
    StepSeconds(40);
    EXPECT_FALSE(helper.IsAlive()) << "gone after at most 60 s of work and 2 s of idling";
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
