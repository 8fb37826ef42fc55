// The prestige window: the income gain of a rise, its count-up and the joystick release, and the
// trigger on the map restaurants' prestige nodes.
#include <gtest/gtest.h>

#include "Modules/LevelsMap/LevelsMapFixture.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Prestige/ShowPrestigeWindowOnNodeUpgraded.h"
#include "Modules/Prestige/UiPrestigeWindowModel.h"
#include "Modules/Prestige/UiPrestigeWindowPresenter.h"
#include "Modules/Prestige/UiPrestigeWindowView.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

using namespace Modules::Prestige;

TEST(PrestigePercentTest, RoundsHalfToEven) {
    struct Case {
        int previous, current, percent;
    };
    // The gain is the change divided by the previous income: 120 to 150 is 30 / 120 = 25%. Two
    // cases land on a half: 200 to 225 is 12.5 and goes down to 12, 200 to 227 is 13.5 and goes up
    // to 14. A previous income of zero or less gives 0, and a loss stays negative, as 300 to 200
    // is -33.3 and becomes -33.
    const Case cases[] = {{120, 150, 25}, {200, 225, 12}, {200, 227, 14}, {200, 200, 0}, {0, 300, 0}, {-5, 300, 0}, {300, 200, -33}};
    for (const Case& c : cases) EXPECT_EQ(UiPrestigeWindowPresenter::IncomePercent(c.previous, c.current), c.percent) << c.previous << " " << c.current;
    EXPECT_EQ(UiPrestigeWindowView::GetPassiveIncomeText(25), "+25%");
}

class PrestigeTest : public MapTest {
protected:
    // Puts model, view, presenter and trigger on one object, with the view's outputs as children.
    // The object is inactive during the wiring, so the components are activated only after their
    // pointers are set. Call it after MakeMap, as the tests here do.
    void MakeWindow() {
        engine::GameObject& o = Create("prestige window");
        o.SetActive(false);
        model = &o.AddComponent<UiPrestigeWindowModel>();
        view = &o.AddComponent<UiPrestigeWindowView>();
        view->_passiveIncomeGroup = &Child<engine::CanvasGroup>(o, "income");
        view->_buttonGroup = &Child<engine::CanvasGroup>(o, "button group");
        view->_prestigeLevelOutput = &Child<engine::Text>(o, "level");
        view->_passiveIncomePercent = &Child<engine::Text>(o, "percent");
        view->_button = &Child<engine::Image>(o, "close");
        auto& presenter = o.AddComponent<UiPrestigeWindowPresenter>();
        presenter._model = model;
        presenter._view = view;
        presenter._joystick = &joystick;
        o.AddComponent<ShowPrestigeWindowOnNodeUpgraded>();
        o.SetActive(true);
    }
    // The engine owns the new child; the view keeps just the address of the returned component.
    template <class T>
    T& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& c = Create(name);
        c.transform().SetParent(&parent.transform(), false);
        return c.AddComponent<T>();
    }
    // Counts release commands alone: the comparison adds 1 for a release and 0 for any other
    // state.
    struct Releases {
        int n = 0;
        void On(const Modules::Joystick::CommandJoystick& command) { n += command.state == Modules::Joystick::JoystickState::Release; }
    };

    Modules::Joystick::JoystickDefinition joystick;
    UiPrestigeWindowModel* model = nullptr;
    UiPrestigeWindowView* view = nullptr;
};

TEST_F(PrestigeTest, ARiseOpensTheWindowAndCountsTheGainUp) {
    MakeMap();
    MakeWindow();
    Step();
    Releases releases;
    joystick.Register(Modules::Joystick::JoystickDefinition::JoystickListener::Of<&Releases::On>(&releases));
    // Discards whatever arrived during registration, so the later count of 1 belongs to the
    // upgrade.
    releases.n = 0;
    dinerPrestige.Upgrade(false);  // 1 -> 2: capacity 120 -> 240
    Step();
    EXPECT_EQ(releases.n, 1) << "one joystick release stops the player";
    // The listener points at a local object while the joystick lives in the fixture, so it is
    // taken off before the local goes out of scope. It is built again from the same method and
    // object.
    joystick.Release(Modules::Joystick::JoystickDefinition::JoystickListener::Of<&Releases::On>(&releases));
    ASSERT_TRUE(model->Visible.Value());
    ASSERT_TRUE(model->Data.Value().has_value());
    EXPECT_EQ(model->Data.Value()->PreviousPrestigeLevel, 1);
    EXPECT_EQ(model->Data.Value()->CurrentPrestigeLevel, 2);
    EXPECT_EQ(view->_prestigeLevelOutput->GetText(), "2");
    EXPECT_EQ(view->_passiveIncomePercent->GetText(), "+0%");
    EXPECT_FALSE(view->_button->raycastTarget);
    // The steps add up to 1.09, 1.59, 1.86 and 2.58 s, each placed just around a mark of the
    // animation. The final text is (240 - 120) / 120 = +100%, and the close button accepts clicks
    // only after the count has ended.
    StepSeconds(1.09);
    EXPECT_EQ(view->_passiveIncomePercent->GetText(), "+0%") << "until 1.1 s";
    StepSeconds(0.5);
    EXPECT_NE(view->_passiveIncomePercent->GetText(), "+0%");
    StepSeconds(0.27);
    EXPECT_EQ(view->_passiveIncomePercent->GetText(), "+100%") << "final at 1.85 s";
    EXPECT_FALSE(view->_button->raycastTarget);
    StepSeconds(0.72);
    EXPECT_TRUE(view->_button->raycastTarget) << "button at 2.55 s";
    EXPECT_FLOAT_EQ(view->_buttonGroup->alpha, 1.0f);
}

TEST_F(PrestigeTest, ARiseToOneGainsNothingAndTheWindowFollowsTheNodeThatRose) {
    MakeMap();
    MakeWindow();
    Step();
    laundryPrestige.Upgrade(false);  // the laundry is not current: still its own rows
    Step();
    ASSERT_TRUE(model->Data.Value().has_value());
    EXPECT_EQ(model->Data.Value()->CurrentPrestigeLevel, 2);
    // Sets the data directly, without the trigger. Both sides carry the same income, so the gain
    // is 0% although the level goes from 0 to 1, and 3 s is long enough for the whole count-up to
    // finish.
    model->Data.SetValue(PrestigeWindowData{0, 1, diner->CafeData()->GetPassiveIncomeData(), diner->CafeData()->GetPassiveIncomeData()});
    StepSeconds(3.0);
    EXPECT_EQ(view->_passiveIncomePercent->GetText(), "+0%");
}

TEST_F(PrestigeTest, TheTriggerRemovesItsListenersWhenGone) {
    MakeMap();
    MakeWindow();
    Step();
    // Destroys the window object with the trigger on it while the prestige node lives on. A
    // listener left on the node would then be called on a destroyed component by the upgrade
    // below, so reaching the end is the whole check.
    engine().DestroyImmediate(&model->gameObject());
    dinerPrestige.Upgrade(false);
    Step();
    SUCCEED();
}

}  // namespace
