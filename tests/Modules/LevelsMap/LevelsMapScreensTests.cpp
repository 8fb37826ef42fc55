// The map's screens: the map button, the restaurant cards, the restaurant window with its income
// card and travel, the required-level labels.
#include <gtest/gtest.h>

#include "Modules/LevelsMap/LevelsMapFixture.h"
#include "Modules/LevelsMap/TriggerPurchaseNewLevelProvider.h"
#include "Modules/LevelsMap/UiCafeDataModel.h"
#include "Modules/LevelsMap/UiCafeDataPresenter.h"
#include "Modules/LevelsMap/UiCafeDataView.h"
#include "Modules/LevelsMap/UiCafeWindowPresenter.h"
#include "Modules/LevelsMap/UiCafeWindowView.h"
#include "Modules/LevelsMap/UiRequiredLevelDisplay.h"
#include "Modules/PassiveIncome/ModelPassiveIncomeCard.h"
#include "Modules/Progression/ModelUpgradeTrigger.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

using namespace Modules::LevelsMap;

// Adds the views that MapTest leaves out: a restaurant card and a restaurant window, each built
// inactive, wired and then activated. Both work on the map, window and fade of the base fixture,
// so MakeMap comes first.
class ScreensTest : public MapTest {
protected:
    // Creates a child object and returns the component put on it, so a view field can be filled in
    // one expression.
    template <class T>
    T& Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = Create(name);
        o.transform().SetParent(&parent.transform(), false);
        return o.AddComponent<T>();
    }
    engine::GameObject& ChildObject(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& o = Create(name);
        o.transform().SetParent(&parent.transform(), false);
        return o;
    }

    // A card with every view and five stars.
    UiCafeDataPresenter& MakeCardView() {
        engine::GameObject& o = Create("card");
        // Inactive while the fields are filled, so the presenter starts with its model and view in
        // place.
        o.SetActive(false);
        auto& model = o.AddComponent<UiCafeDataModel>();
        auto& view = o.AddComponent<UiCafeDataView>();
        view._prestigeView = &ChildObject(o, "prestige");
        view._lockedView = &ChildObject(o, "locked");
        view._unlockedView = &ChildObject(o, "unlocked");
        view._unlockedSelectedView = &ChildObject(o, "selected");
        // No text exists under this key, so the key itself is shown. That makes the expected label
        // independent of any translation table.
        view._requiredLevelPrefix = engine::LocalizedString("Interface", "missing.key.level");
        view._requiredLevelOutput = &Child<engine::Text>(o, "required");
        view._unlockedCafeTitleOutput = &Child<engine::Text>(o, "title");
        view._prestigeLevelOutput = &Child<engine::Text>(o, "prestige text");
        // The two sprites are blank and differ only by address, which is what the star check
        // compares.
        view._defaultStar = &full;
        view._emptyStar = &empty;
        for (int i = 0; i < 5; ++i) view._stars.emplace_back(&Child<engine::Image>(o, "star"));
        auto& presenter = o.AddComponent<UiCafeDataPresenter>();
        presenter._cafeDataModel = &model;
        presenter._cafeDataView = &view;
        o.SetActive(true);
        return presenter;
    }

    // The presenter takes the model made by MakeMap, not one of its own, so cards, camera blocker
    // and this view all follow the same window state.
    UiCafeWindowPresenter& MakeWindow() {
        engine::GameObject& o = Create("window view");
        o.SetActive(false);
        auto& view = o.AddComponent<UiCafeWindowView>();
        view._icon = &Child<engine::Image>(o, "icon");
        view._prestigeLevelOutput = &Child<engine::Text>(o, "prestige");
        view._currentIncomeOutput = &Child<engine::Text>(o, "current");
        view._maxIncomeOutput = &Child<engine::Text>(o, "max");
        view._travelButton = &Child<engine::Button>(o, "travel");
        view._takeIncomeButton = &Child<engine::Button>(o, "take");
        view._takeIncomeRWButton = &Child<engine::Button>(o, "take x2");
        engine::GameObject& prefab = Create("income card prefab");
        // The prefab stays inactive; the presenter's Card() is the live card to check, not this
        // object.
        prefab.SetActive(false);
        prefab.AddComponent<Modules::PassiveIncome::ModelPassiveIncomeCard>();
        auto& presenter = o.AddComponent<UiCafeWindowPresenter>();
        presenter._model = window;
        presenter._view = &view;
        presenter._passiveIncomeCardPrefab = &prefab;
        o.SetActive(true);
        return presenter;
    }

    engine::Sprite full, empty;
};

TEST_F(ScreensTest, CardsShowTheRestaurantByStatus) {
    MakeMap();
    Step();
    UiCafeDataPresenter& card = MakeCardView();
    UiCafeDataView& view = *card._cafeDataView;
    card._cafeDataModel->CurrentData.SetValue(laundry->_cafeData);
    // The prefix and the laundry's required level, 3, joined by a space.
    EXPECT_EQ(view._requiredLevelOutput->GetText(), "missing.key.level 3");
    EXPECT_TRUE(view._lockedView->activeSelf());
    EXPECT_FALSE(view._prestigeView->activeSelf());

    // The prestige is raised before the card changes restaurant, so the card reads 3 when it is
    // filled.
    dinerPrestige.SetProgress(3, false);
    card._cafeDataModel->CurrentData.SetValue(diner->_cafeData);
    EXPECT_TRUE(view._unlockedSelectedView->activeSelf());
    EXPECT_FALSE(view._unlockedView->activeSelf());
    EXPECT_EQ(view._prestigeLevelOutput->GetText(), "3");
    int filled = 0;
    for (size_t i = 0; i < view._stars.size(); ++i) {
        const bool isFull = view._stars[i]->sprite.Get() == &full;
        // With prestige 3 the stars at 0, 1 and 2 are full and those at 3 and 4 empty. The count
        // afterwards also fails if the list of stars is too short.
        EXPECT_EQ(isFull, i < 3) << i;
        filled += isFull;
    }
    EXPECT_EQ(filled, 3);

    // The current scene moves to index 1, so the diner (index 0) is bought but no longer current.
    // Present then receives the status directly, which tests the view apart from the map's own
    // status rule.
    scenes->Current.SetValue(1);
    card.Present(*diner->CafeData(), CafeStatus::Unlocked);
    EXPECT_EQ(view._unlockedCafeTitleOutput->GetText(), diner->CafeData()->Name());
    EXPECT_TRUE(view._unlockedView->activeSelf());
    // 7 is outside the statuses the view knows; it has to throw and not show an arbitrary view.
    EXPECT_THROW(card.Present(*diner->CafeData(), static_cast<CafeStatus>(7)), std::out_of_range);

    // A locked card opens nothing; an unlocked one opens its window, except mid-fade.
    card._cafeDataModel->CurrentData.SetValue(laundry->_cafeData);
    card._cafeDataModel->Clicked.Emit();
    EXPECT_FALSE(window->Visible.Value());
    card._cafeDataModel->CurrentData.SetValue(diner->_cafeData);
    // Any fade between clear and black counts as running. The same click is repeated at 0 below,
    // so only the fade can explain the difference.
    fade->Fade.SetValue(0.5f);
    card._cafeDataModel->Clicked.Emit();
    EXPECT_FALSE(window->Visible.Value());
    fade->Fade.SetValue(0.0f);
    card._cafeDataModel->Clicked.Emit();
    EXPECT_TRUE(window->Visible.Value());
    EXPECT_EQ(window->CurrentData.Value().Get(), diner->CafeData());
}

TEST_F(ScreensTest, TheMapButtonIsIgnoredMidFadeAndInThePurchaseZone) {
    MakeMap();
    // Lets the closing that the presenter runs at start finish. Otherwise the clicks would be
    // ignored for that fade and the zone rule would go untested.
    StepSeconds(2.0);
    engine::GameObject& zoneObject = Create("zone");
    zoneObject.SetActive(false);
    auto& trigger = zoneObject.AddComponent<Modules::Progression::ModelUpgradeTrigger>();
    auto& provider = zoneObject.AddComponent<TriggerPurchaseNewLevelProvider>();
    // The provider needs its trigger before it is activated, hence the inactive zone object.
    provider._trigger = &trigger;
    zoneObject.SetActive(true);
    trigger.UpgradeVisible.SetValue(true);
    button->Clicked.Emit();
    EXPECT_FALSE(map->Visible.Value()) << "in the zone";
    // The zone is cleared before the fade is set, so each refusal has a single cause, and the last
    // click, with neither in force, has to open the map.
    trigger.UpgradeVisible.SetValue(false);
    fade->Fade.SetValue(0.5f);
    button->Clicked.Emit();
    EXPECT_FALSE(map->Visible.Value()) << "mid-fade";
    fade->Fade.SetValue(0.0f);
    button->Clicked.Emit();
    EXPECT_TRUE(map->Visible.Value());
}

TEST_F(ScreensTest, TheWindowShowsTheIncomeAndHidesTravelForTheCurrentRestaurant) {
    MakeMap();
    StepSeconds(2.0);
    UiCafeWindowPresenter& presenter = MakeWindow();
    UiCafeWindowView& view = *presenter._view;
    // 370 s at 0.1 a second make 37, which is above the minGet of 20 and below the capacity of
    // 120. The stamp is written before the window gets its restaurant, because the income is
    // worked out from it.
    prefs().SetInt("CollectTime0", static_cast<int32_t>(clock.Now().unixSeconds) - 370);
    window->CurrentData.SetValue(diner->_cafeData);
    window->Visible.SetValue(true);
    ASSERT_NE(presenter.Card(), nullptr);
    EXPECT_EQ(view._currentIncomeOutput->GetText(), "37/");
    EXPECT_EQ(view._maxIncomeOutput->GetText(), "120");
    EXPECT_FALSE(view._travelButton->gameObject().activeSelf()) << "travel hidden for the current restaurant";
    EXPECT_TRUE(view._takeIncomeButton->interactable);
    // The map is hidden at this point, so the block on dragging comes from the window alone.
    EXPECT_TRUE(drag->IsBlocked());
    // Taking pays the whole 37 and restarts the count. The 0 left is under the minGet of 20, so
    // the button goes dead until enough has built up.
    view._takeIncomeButton->onClick.Invoke();
    EXPECT_EQ(inventory->GetAmount(coins), 37);
    EXPECT_EQ(view._currentIncomeOutput->GetText(), "0/");
    EXPECT_FALSE(view._takeIncomeButton->interactable);

    // Another restaurant while shown: its own card, paid in the current restaurant's currency.
    Modules::PassiveIncome::ModelPassiveIncomeCard* first = presenter.Card();
    // The window stays open while its restaurant changes, so the presenter has to replace the card
    // and not merely refill the old one.
    window->CurrentData.SetValue(laundry->_cafeData);
    Step();
    EXPECT_NE(presenter.Card(), first);
    ASSERT_NE(presenter.Card(), nullptr);
    // Prestige 1 reads the laundry's first row, whose capacity is 120.
    EXPECT_EQ(presenter.Card()->Data.capacity, 120);
    // Travel is offered because the laundry's index, 1, differs from the current scene, 0, even
    // though the plot is not bought. The refusal comes only on the click.
    EXPECT_TRUE(view._travelButton->gameObject().activeSelf());
    // Travel refuses a restaurant not bought.
    view._travelButton->onClick.Invoke();
    EXPECT_TRUE(window->Visible.Value());
    EXPECT_EQ(scenes->Current.Value(), 0);
    // A refused trip leaves the window open and the scene index alone, and is logged exactly once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not unlocked"), 1);

    // Closing removes the card and releases the camera drag; a frame passes before both are
    // checked.
    window->Visible.SetValue(false);
    Step();
    EXPECT_EQ(presenter.Card(), nullptr);
    EXPECT_FALSE(drag->IsBlocked());
}

TEST_F(ScreensTest, RequiredLevelLabelsArriveOneAfterAnother) {
    // The diner counts as bought, so only the three plots after it should get labels.
    dinerNode.initialStep = 1;
    MakeMap(false);
    // Three locked plots after the diner on its floor.
    Part& third = MakePart(floor->gameObject(), "third", MakeNode("map_third"), MakeCafe("third", 2, 6, laundryPrestige));
    Part& fourth = MakePart(floor->gameObject(), "fourth", MakeNode("map_fourth"), MakeCafe("fourth", 3, 9, laundryPrestige));
    // The list replaces the one MakeMap set, in the order of the level indexes 0 to 3. It has to
    // be in place before the root is activated.
    floor->_parts = {diner, laundry, &third, &fourth};
    engine::GameObject& label = Create("label prefab");
    label.SetActive(false);
    auto& display = label.AddComponent<UiRequiredLevelDisplay>();
    display._rectTransform = &label.AddComponent<engine::RectTransform>();
    display._displayOutput = &label.AddComponent<engine::Text>();
    ops->_uiRequiredLevelDisplayPrefab = &label;
    ops->_canSpawnRequiredLevelLabels = true;
    // Reuses the canvas's RectTransform if it already has one and adds it only otherwise.
    ops->_canvas = canvas->GetComponent<engine::RectTransform>() ? canvas->GetComponent<engine::RectTransform>()
                                                                 : &canvas->AddComponent<engine::RectTransform>();
    // Each label starts 100 units away from its place. Without the offset it would count as
    // arrived from the first frame and the timing checks would mean nothing.
    ops->_levelDisplayOffsetOnSpawn = {0.0f, -100.0f, 0.0f};
    // Different x positions at the same depth give each plot its own target on screen, so a label
    // sent to the wrong plot is noticed.
    laundry->_markerPoint->SetPosition({1.0f, 0.0f, 5.0f});
    third._markerPoint->SetPosition({2.0f, 0.0f, 5.0f});
    fourth._markerPoint->SetPosition({3.0f, 0.0f, 5.0f});
    root->SetActive(true);
    // The targets are worked out through the map camera, which is otherwise off until the
    // presenter opens the map.
    mapCamera->SetActive(true);
    Step();
    ops->ShowRequiredLevels();
    const auto& labels = ops->RequiredLevelDisplays();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->_displayOutput->GetText(), "Level 3");
    EXPECT_EQ(labels[2]->_displayOutput->GetText(), "Level 9");
    // Works out the target afresh on each call and compares in two dimensions. The tolerance of
    // 0.001 absorbs rounding but not a label still on its way.
    auto arrived = [&](size_t i, const Part& p) {
        const glm::vec2 target(ops->GetPosition(*p.MarkerPoint()));
        return glm::length(labels[i]->RectTransform()->position() - target) < 1e-3f;
    };
    // 12 frames of 1/60 s are 0.2 s.
    Step(11);
    EXPECT_FALSE(arrived(0, *laundry));
    Step(1);
    EXPECT_TRUE(arrived(0, *laundry)) << "the first after 0.2 s";
    // The frames add up: 12 + 11 = 23, or 0.383 s, one frame short of the second label's 0.4 s.
    // The third is checked likewise at 35 and 36 frames. Labels moving side by side would fail the
    // first check of each pair.
    Step(11);
    EXPECT_FALSE(arrived(1, third));
    Step(1);
    EXPECT_TRUE(arrived(1, third)) << "the second after 0.4 s";
    Step(11);
    EXPECT_FALSE(arrived(2, fourth));
    Step(1);
    EXPECT_TRUE(arrived(2, fourth)) << "the third after 0.6 s";
    ops->ClearRequiredLevelDisplays();
    EXPECT_TRUE(ops->RequiredLevelDisplays().empty());
}

}  // namespace
