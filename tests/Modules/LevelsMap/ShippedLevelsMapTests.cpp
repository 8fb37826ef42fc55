// The shipped level map: the HUD button opens it in Level 1 with the two restaurants' cards, the
// diner's window collects its income, buying the laundry's plot presents it and its popup loads
// Level 2, travel goes back, and a prestige rise of the diner shows its gain.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/UiCafeDataView.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/LevelsMap/UiCafeWindowPresenter.h"
#include "Modules/LevelsMap/UiCafeWindowView.h"
#include "Modules/LevelsMap/UiLevelsMapButtonModel.h"
#include "Modules/LevelsMap/UiLevelsMapOperations.h"
#include "Modules/LevelsMap/UiNewCafePopupModel.h"
#include "Modules/LevelsMap/UiNewCafePopupView.h"
#include "Modules/LevelsMap/UiShowCafeData.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Prestige/UiPrestigeWindowModel.h"
#include "Modules/Prestige/UiPrestigeWindowView.h"
#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Rendering/Camera.h"
#include "engine/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace Modules::LevelsMap;
using Modules::LevelManagement::Manager::ServiceSceneManager;

// The clock's base time in seconds. The tests run with an offset of 3600 s, and saved stamps
// include it, so "now" is stored as kStart + 3600.
constexpr int64_t kStart = 1'800'000'000;

// Runs on the content in the source tree, not on hand-made objects, so the ids, levels and amounts
// expected here have to change together with that content.
class ShippedLevelsMapTest : public EngineTest {
protected:
    ShippedLevelsMapTest() {
        engine().SetClock(&clock);
        engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    }
    // The clock is a member and dies before the base class, so the engine has to let go of it
    // here.
    ~ShippedLevelsMapTest() override { engine().SetClock(nullptr); }

    // Loads scene 0, waits for its services and then gives the opening fades 1.5 s, so that a test
    // begins with the screen clear and the map closed.
    void Load() {
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        StepUntilReady();
        StepSeconds(1.5);
    }
    // Gives up after 1200 frames. FAIL leaves only this helper, so the calling test carries on
    // with its next line.
    void StepUntilReady() {
        for (int i = 0; i < 1200; ++i) {
            // Passing true lets Resolve come back empty. That is needed while a scene loads, when
            // the manager or the map may not be there yet.
            auto manager = ServiceSceneManager::Container.Resolve(true);
            if (manager.Get() && manager->Ready.Value() && LevelsMapModel::Container().Resolve(true).Get()) return;
            Step();
        }
        FAIL() << "the level never got ready";
    }
    // Press and release go out in separate frames, so the event system sees the pointer down and
    // then up at the same place.
    void Tap(glm::vec2 at) {
        engine().input().QueuePointer(true, at);
        Step();
        engine().input().QueuePointer(false, at);
        Step();
    }
    // Resolved on every call, because a scene change brings a new map. A reference kept across a
    // load would point at the old one.
    LevelsMapModel& Map() { return *LevelsMapModel::Container().Resolve(); }
    // The result is dereferenced at once, so the id has to exist in the content.
    CafeData& Cafe(const char* id) { return *engine().content()->FindAsset<CafeData>(id); }
    Modules::Progression::ProgressionNode& PlayerLevel() {
        return *engine().content()->FindAsset<Modules::Progression::ProgressionNode>("node_player_level");
    }
    std::string Scene() { return engine().scenes().GetActiveScene().name(); }

    engine::ManualClock clock{{kStart, 3600}};
};

TEST_F(ShippedLevelsMapTest, TheMapButtonOpensTheMapAndTheDinerPaysItsIncome) {
    // Two hours before "now" in stamped time, far longer than the diner needs to fill up, so the
    // income stands at its cap of 200. Written before Load, so the level starts with it.
    engine().preferences().SetInt("CollectTime0", static_cast<int32_t>(kStart + 3600 - 2 * 3600));
    Load();
    UiLevelsMapButtonModel& button = *UiLevelsMapButtonModel::Container().Resolve();
    EXPECT_FALSE(button.gameObject().activeInHierarchy()) << "hidden at player level 1";
    // Raising the player to level 2 is what brings the map button up; the frame after it lets the
    // button react.
    PlayerLevel().SetProgress(2, false);
    Step();
    ASSERT_TRUE(button.gameObject().activeInHierarchy()) << "shown from player level 2";
    // Makes sure that nothing lies over the button at this point. If a raycast finds something
    // else, the message names it, where the tap alone would just do nothing.
    const engine::Graphic* top = engine().eventSystem().RaycastTop({120, 1640});
    EXPECT_EQ(top ? top->gameObject().name() : "none", "MapButton");
    Tap({120, 1640});
    EXPECT_TRUE(Map().Visible.Value());
    StepSeconds(1.5);
    EXPECT_TRUE(Map().CompletelyVisible.Value());
    EXPECT_EQ(engine::Camera::main(), Map().Camera()) << "the screen shows the map";
    UiShowCafeData& cards = *UiShowCafeData::Container().Resolve();
    ASSERT_EQ(cards.Cards().size(), 2u);
    const UiCafeDataView& laundry = *cards.Cards()[1]->GetComponent<UiCafeDataView>();
    EXPECT_TRUE(laundry._lockedView->activeSelf());
    EXPECT_EQ(laundry._requiredLevelOutput->GetText(), "Level 3");
    const UiCafeDataView& diner = *cards.Cards()[0]->GetComponent<UiCafeDataView>();
    EXPECT_TRUE(diner._unlockedSelectedView->activeSelf());
    ASSERT_EQ(Map().UiOperations()->RequiredLevelDisplays().size(), 1u) << "the laundry's label while browsing";
    EXPECT_EQ(Map().UiOperations()->RequiredLevelDisplays()[0]->_displayOutput->GetText(), "Level 3");

    // The signal is raised directly, so this tests what a card click does and not where the card
    // lies on the screen.
    cards.Cards()[0]->Clicked.Emit();
    UiCafeWindowModel& window = *UiCafeWindowModel::Container().Resolve();
    ASSERT_TRUE(window.Visible.Value());
    UiCafeWindowView& view = *window.GetComponent<UiCafeWindowView>();
    Step();
    EXPECT_EQ(view._currentIncomeOutput->GetText(), "200/");
    EXPECT_EQ(view._maxIncomeOutput->GetText(), "200");
    EXPECT_FALSE(view._travelButton->gameObject().activeSelf());
    // The balance is read first and compared by difference, so the amount the player starts with
    // doesn't matter.
    const int32_t before = engine().preferences().GetInt("__inventory_soft", 0);
    view._takeIncomeButton->onClick.Invoke();
    EXPECT_EQ(engine().preferences().GetInt("__inventory_soft", 0), before + 200);
    // Collecting moves the stamp to the present, and the second saved time lies 2000 s after it.
    EXPECT_EQ(engine().preferences().GetInt("CollectTime0", 0), static_cast<int32_t>(kStart + 3600));
    EXPECT_EQ(engine().preferences().GetInt("PushTimePassiveIncome", 0), static_cast<int32_t>(kStart + 3600 + 2000));
    // Without an argument for the text, Count covers all messages of that level, so an unexpected
    // one anywhere in the run fails the test.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ShippedLevelsMapTest, BuyingTheLaundryPresentsItAndItsPopupLoadsLevel2) {
    Load();
    // Level 3 is what the laundry requires. The frame after it lets its node unlock, which the
    // purchase depends on.
    PlayerLevel().SetProgress(3, false);
    Step();
    ASSERT_EQ(Scene(), "Level1");
    auto* node = engine().content()->FindAsset<Modules::Progression::ProgressionNode>("node_map_laundry");
    ASSERT_TRUE(node->Unlocked.Value()) << node->Progress.Value();
    node->Upgrade(false);
    Step();
    auto scenes = ServiceSceneManager::Container.Resolve();
    EXPECT_EQ(scenes->Current.Value(), 1);
    EXPECT_EQ(engine().preferences().GetInt("Current", -1), 1);
    EXPECT_EQ(engine().preferences().GetInt("CollectTime0", 0), static_cast<int32_t>(kStart + 3600));
    EXPECT_TRUE(Map().AnimationState.Value());
    UiNewCafePopupModel& popup = *UiNewCafePopupModel::Container().Resolve();
    // Fade 0.4 s, wait 0.5 s and appear state 1.5 s end at 2.4 s. The popup must still be hidden
    // at 2.3 s and shown at 2.5 s.
    StepSeconds(0.4 + 0.5 + 1.4);
    EXPECT_FALSE(popup.Visible.Value()) << "the appear state lasts 1.5 s";
    StepSeconds(0.2);
    EXPECT_TRUE(popup.Visible.Value());
    EXPECT_EQ(popup.CurrentData.Value().Get(), &Cafe("cafe_harbour"));
    EXPECT_TRUE(Map().UiOperations()->_markerTransform->gameObject().activeSelf()) << "the marker drops onto the new plot";
    EXPECT_TRUE(Map().UiOperations()->RequiredLevelDisplays().empty()) << "no labels during the presentation";
    // The popup's button accepts clicks only some time after it appears, so the test waits and
    // then asserts it before clicking.
    StepSeconds(2.1);
    UiNewCafePopupView& view = *popup.GetComponent<UiNewCafePopupView>();
    ASSERT_TRUE(view._button->interactable);
    view._button->onClick.Invoke();
    StepUntilReady();
    EXPECT_EQ(Scene(), "Level2");
    // The new scene has its own map, which takes its current plot from the saved index at start.
    EXPECT_EQ(Map().CurrentLevelPart.Value()->CafeData(), &Cafe("cafe_harbour"));

    // Travel back to the diner: its stamp stays.
    StepSeconds(1.5);
    Map().Show();
    StepSeconds(1.5);
    EXPECT_EQ(engine::Camera::main(), Map().Camera()) << "the screen shows the map in Level 2";
    UiCafeWindowModel& window = *UiCafeWindowModel::Container().Resolve();
    // The window is filled and shown directly, without going through a card. The diner is no
    // longer current here, so travel has to be offered.
    window.CurrentData.SetValue(&Cafe("cafe_burger_corner"));
    window.Visible.SetValue(true);
    UiCafeWindowView& windowView = *window.GetComponent<UiCafeWindowView>();
    ASSERT_TRUE(windowView._travelButton->gameObject().activeSelf());
    // Moves the time on by 50 s, so a stamp rewritten on the way back would read kStart + 3650 and
    // fail the check below.
    clock.Advance(50);
    windowView._travelButton->onClick.Invoke();
    StepUntilReady();
    EXPECT_EQ(Scene(), "Level1");
    EXPECT_EQ(engine().preferences().GetInt("Current", -1), 0);
    EXPECT_EQ(engine().preferences().GetInt("CollectTime0", 0), static_cast<int32_t>(kStart + 3600));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ShippedLevelsMapTest, ADinerPrestigeRiseShowsItsGain) {
    Load();
    // Opens the map in its prestige mode before the node rises, so the rise from 1 to 2 is met by
    // a map that expects it.
    Map().ShowForPrestige();
    auto* prestige = Cafe("cafe_burger_corner").PrestigeNode();
    ASSERT_EQ(prestige->Progress.Value(), 1);
    prestige->Upgrade(false);
    Step();
    auto window = Modules::Prestige::UiPrestigeWindowModel::Container().Resolve();
    ASSERT_TRUE(window->Visible.Value());
    // The window is visible after one frame, but its figures are read only once 2.6 s have gone
    // by.
    StepSeconds(2.6);
    const auto& view = *window->GetComponent<Modules::Prestige::UiPrestigeWindowView>();
    EXPECT_EQ(view._passiveIncomePercent->GetText(), "+25%");
    EXPECT_EQ(view._prestigeLevelOutput->GetText(), "2");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
