/*
 * Checks which parts of a reward card turn on for the data put into its model, and how a cafe
 * picks its passive income row. The fixture wires a model, a view and a presenter by hand, then
 * gives the view money labels that are model, view and presenter sets of their own. A test stores
 * data through Show and reads active flags and label texts straight back. No frame is stepped in
 * between, so the presenters have to react inside SetValue. The last two tests leave that card
 * aside and use the ceremony's first card and a bare CafeData.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Modules/LevelsMap/CafeData.h"
#include "Modules/NewLevelUI/LevelUpFixture.h"

namespace {

using namespace Modules::NewLevelUI;
using Modules::Looting::LootEntry;

// A card with its view, presenter, the large money label and a row of three labels.
class UiLevelRewardsCardTest : public LevelUpTest {
protected:
    UiLevelRewardsCardTest() {
        // The root starts inactive and is switched on in the last line, so the presenters are
        // enabled only once their fields are filled.
        engine::GameObject& root = Ui("card root", canvas, false);
        model = &root.AddComponent<UiLevelRewardsCardModel>();
        view = &root.AddComponent<UiLevelRewardsCardView>();
        view->_restaurantView = &Ui("restaurant look", &root);
        view->_clothView = &Ui("cloth look", &root);
        view->_moneyView = &Ui("money look", &root);
        view->_clothTitle = &UiWith<engine::Text>("cloth title", &root);
        view->_cafeTitle = &UiWith<engine::Text>("cafe title", &root);
        main = &Label("main", root);
        // The main label goes into its own field and not into the row, so row indices start at 0
        // without it.
        view->_mainRewardModel = main;
        for (int i = 0; i < 3; ++i) row.push_back(&Label("row " + std::to_string(i), root));
        for (UiMoneyRewardModel* m : row) view->_moneyRewardModels.emplace_back(m);
        // The presenter sits on a child of its own, which lets a test switch it off while the card
        // and its labels stay as they are.
        presenterGo = &Ui("card presenter", &root);
        auto& p = presenterGo->AddComponent<UiLevelRewardsCardPresenter>();
        p._model = model;
        p._view = view;
        root.SetActive(true);
    }

    UiMoneyRewardModel& Label(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& go = Ui(name, &parent);
        auto& m = go.AddComponent<UiMoneyRewardModel>();
        auto& v = go.AddComponent<UiMoneyRewardView>();
        v._moneyOutput = &UiWith<engine::Text>("amount", &go);
        auto& p = go.AddComponent<UiMoneyRewardPresenter>();
        p._model = &m;
        p._view = &v;
        return m;
    }
    // Null for both cafe and skin asks for the money look; a skin alone asks for the cloth look.
    void Show(engine::Ref<Modules::LevelsMap::CafeData> cafe, engine::Ref<SkinDefinition> skin, std::vector<LootEntry> loot) {
        model->Data.SetValue(std::make_shared<const UiNewLevelCardData>(std::move(cafe), std::move(skin), std::move(loot)));
    }
    // Which labels show, "main" first, then the row indices.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        if (main->gameObject().activeSelf()) out.push_back("main");
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i]->gameObject().activeSelf()) out.push_back(std::to_string(i));
        return out;
    }
    std::string Text(UiMoneyRewardModel* m) { return m->GetComponent<UiMoneyRewardView>()->_moneyOutput->GetText(); }
    bool Active(engine::Ref<engine::GameObject> look) { return look->activeSelf(); }

    UiLevelRewardsCardModel* model = nullptr;
    UiLevelRewardsCardView* view = nullptr;
    UiMoneyRewardModel* main = nullptr;
    std::vector<UiMoneyRewardModel*> row;
    engine::GameObject* presenterGo = nullptr;
};

TEST_F(UiLevelRewardsCardTest, EachLookPlacesItsLootOnItsLabels) {
    auto& gems = MakeCurrency("gems");
    SkinDefinition& skin = MakeSkin("chef");
    // In the money look entry 0 goes to the main label and the others keep their own index: 3 gems
    // land on row 1, 7 coins on row 2, and row 0 stays hidden.
    Show(nullptr, nullptr, {{&coins, 250}, {&gems, 3}, {&coins, 7}});
    EXPECT_TRUE(Active(view->_moneyView));
    EXPECT_FALSE(Active(view->_clothView));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"main", "1", "2"}));
    EXPECT_EQ(Text(main), "+ 250");
    EXPECT_EQ(Text(row[1]), "+ 3");
    EXPECT_EQ(Text(row[2]), "+ 7");

    // With a skin the same index rule starts in the row itself, so entry 0 is on row 0. Row 2, lit
    // by the previous data, has to go dark again.
    Show(nullptr, &skin, {{&coins, 20}, {&gems, 1}});
    EXPECT_TRUE(Active(view->_clothView));
    EXPECT_FALSE(Active(view->_moneyView));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"main", "0", "1"}));  // the main label belongs to the money look

    // When both a cafe and a skin are given, the cafe decides the look.
    Show(&MakeCafe("Harbour"), &skin, {});
    EXPECT_TRUE(Active(view->_restaurantView));
    EXPECT_FALSE(Active(view->_clothView));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"main"}));
}

TEST_F(UiLevelRewardsCardTest, LootBeyondTheRowIsLeftOutWithOneWarning) {
    SkinDefinition& skin = MakeSkin("chef");
    // The row has three labels, so entries 3 and 4 here and entry 3 of the next call find none.
    // These three misses over two calls still log a single warning.
    Show(nullptr, &skin, {{&coins, 1}, {&coins, 2}, {&coins, 3}, {&coins, 4}, {&coins, 5}});
    Show(nullptr, &skin, {{&coins, 1}, {&coins, 2}, {&coins, 3}, {&coins, 4}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no loot label"), 1);
}

TEST_F(UiLevelRewardsCardTest, APresenterEnabledLaterShowsTheCurrentDataAtOnce) {
    presenterGo->SetActive(false);
    // The data arrives while the presenter is off, so the label stays hidden. Enabling must read
    // the value already stored, since no further change will be announced.
    Show(nullptr, nullptr, {{&coins, 40}});
    EXPECT_FALSE(main->gameObject().activeSelf());
    presenterGo->SetActive(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"main"}));
    EXPECT_EQ(Text(main), "+ 40");
}

TEST_F(UiLevelRewardsCardTest, ACardShowsItsBackUntilTurnedAndItsFrontIsTurnedAround) {
    Card& card = *ceremony->FirstCard();
    ceremony->gameObject().SetActive(true);
    EXPECT_TRUE(card._backSide->gameObject().activeSelf());
    EXPECT_FALSE(card._frontSide->gameObject().activeSelf());
    // The front is mounted half a turn around the vertical axis, so it faces the viewer once the
    // card itself has turned by 180 degrees.
    EXPECT_NEAR(card._frontSide->gameObject().transform().localEulerAngles().y, 180.0f, 1e-3f);
}

TEST(CafeDataTest, PassiveIncomeRowsFollowPrestige) {
    Modules::Progression::ProgressionNode prestige;
    Modules::LevelsMap::CafeData cafe;
    cafe._prestigeNode = &prestige;
    cafe._passiveIncomeLevels.resize(3);
    for (int i = 0; i < 3; ++i) cafe._passiveIncomeLevels[static_cast<size_t>(i)].capacity = 100 * (i + 1);
    struct Case {
        int prestige;
        int current;
        int previous;
    };
    // Current is row prestige - 1 and previous is row prestige - 2, each clamped to the table on
    // its own. Prestige 2 gives rows 1 and 0, so 200 and 100. Prestige 9 gives rows 8 and 7, both
    // clamped to row 2, so previous equals current at 300.
    for (const Case& c : {Case{0, 100, 100}, Case{1, 100, 100}, Case{2, 200, 100}, Case{3, 300, 200}, Case{9, 300, 300}}) {
        prestige.Progress.SetValue(c.prestige);
        EXPECT_EQ(cafe.GetPassiveIncomeData().capacity, c.current) << c.prestige;
        EXPECT_EQ(cafe.GetPreviousPassiveIncomeData().capacity, c.previous) << c.prestige;
    }
    // With no rows left there is no currency to name, and the lookup must return null instead of
    // reading a first row.
    cafe._passiveIncomeLevels.clear();
    EXPECT_EQ(cafe.GetCurrencyDefinition(), nullptr);
}

}  // namespace
