/*
 * Tests that drive achievement definitions, the window's card list and the wallet together. Make
 * builds enabled definitions over shared progression nodes, List wires them into a window, and
 * Cards reads back what the list has spawned. Progress on a node makes a definition ready, showing
 * the window builds cards, and collecting pays the wallet and stores the claim in preferences.
 * Expectations read the window's badge count, the cards' values and the stored keys.
 */
#include <memory>
#include <string>
#include <vector>

#include "Modules/Achievments/AchievementCard.h"
#include "Modules/Achievments/AchievementDefinition.h"
#include "Modules/Achievments/ServiceAchievementList.h"
#include "Modules/Achievments/StepCounter.h"
#include "Modules/QuestQueue/MetaFixture.h"
#include "Modules/Window/ModelWindow.h"

namespace {

class AchievementTest : public MetaTest {
protected:
    // The definitions keep raw pointers to counters made through the base fixture, so they are
    // released before the base is torn down.
    ~AchievementTest() override { achievements.clear(); }
    // Every field is filled in before Enable, so the definition starts with its counter, target
    // and parent known. The returned reference survives later calls because the vector moves only
    // the owning pointers, not the definitions.
    AchievementDefinition& Make(const std::string& guid, Modules::Progression::ProgressionNode& counter, int target,
                                AchievementDefinition* parent = nullptr, int reward = 10) {
        auto a = std::make_unique<AchievementDefinition>();
        a->guid = guid;
        a->counter = &counter;
        a->requiredProgress = target;
        a->parent = parent;
        a->rewardCurrency = &coins;
        a->rewardAmount = reward;
        a->Enable();
        achievements.push_back(std::move(a));
        return *achievements.back();
    }
    ServiceAchievementList& List(std::vector<AchievementDefinition*> entries) {
        engine::GameObject& windowGo = Create("AchievementsWindow");
        window = &windowGo.AddComponent<Modules::Window::ModelWindow>();
        engine::GameObject& cardTemplate = Create("CardTemplate");
        cardTemplate.SetActive(false);
        engine::GameObject& listGo = Create("List");
        // The list stays inactive while its prefab and data are assigned. Activating it last means
        // it comes to life with both in place.
        listGo.SetActive(false);
        listGo.transform().SetParent(&windowGo.transform(), false);
        auto& list = listGo.AddComponent<ServiceAchievementList>();
        list.cardPrefab = &cardTemplate.AddComponent<AchievementCard>();
        for (auto* e : entries) list.data.emplace_back(e);
        listGo.SetActive(true);
        return list;
    }
    std::vector<AchievementCard*> Cards(ServiceAchievementList& list) {
        std::vector<AchievementCard*> out;
        // A destroyed card can still be among the children until the engine removes it, so pending
        // ones are left out of the result.
        for (engine::Transform* child : list.transform().children())
            if (auto* card = child->gameObject().GetComponent<AchievementCard>(); card && !engine().IsPendingDestroy(&child->gameObject()))
                out.push_back(card);
        return out;
    }

    std::vector<std::unique_ptr<AchievementDefinition>> achievements;
    Modules::Window::ModelWindow* window = nullptr;
};

TEST_F(AchievementTest, AChainOpensItsSecondOnlyAfterTheFirstIsCollected) {
    auto& dishes = MakeNode("dishes");
    AchievementDefinition& a = Make("a", dishes, 20);
    AchievementDefinition& b = Make("b", dishes, 100, &a);
    ServiceAchievementList& list = List({&a, &b});
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(prefs().GetInt("Achievement_a", -1), 0);
    // 150 passes both targets, 20 and 100, yet the badge counts 1 because b's parent has not been
    // collected.
    dishes.AddProgress(150, false);
    EXPECT_EQ(window->NotificationAmount.Value(), 1) << "B waits for A";
    window->Visible.SetValue(true);
    ASSERT_EQ(Cards(list).size(), 1u);
    Cards(list)[0]->BtnCollect.Emit();
    EXPECT_FALSE(window->Visible.Value()) << "collecting closes the window";
    EXPECT_EQ(prefs().GetInt("Achievement_a"), 1);
    EXPECT_TRUE(b.IsReady());
    EXPECT_EQ(window->NotificationAmount.Value(), 1) << "the badge is refreshed";
    a.Collect();
    // The wallet holds 10, the default reward, after two Collect calls on a.
    EXPECT_EQ(wallet->GetAmount(coins), 10) << "a second collect pays nothing";
    window->Visible.SetValue(true);
    Step();
    ASSERT_EQ(Cards(list).size(), 1u);
    EXPECT_EQ(Cards(list)[0]->Definition.Get(), &b);
}

TEST_F(AchievementTest, CardsListReadyFirstAndCapTheirCounter) {
    auto& earned = MakeNode("earned");
    auto& level = MakeNode("level");
    AchievementDefinition& pending = Make("pending", level, 3);
    AchievementDefinition& ready = Make("ready", earned, 5);
    AchievementDefinition& zero = Make("zero", level, 0);
    earned.AddProgress(7, false);
    ServiceAchievementList& list = List({&pending, &ready});
    window->Visible.SetValue(true);
    auto cards = Cards(list);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->Definition.Get(), &ready);
    // 7 earned against a target of 5 reads as 5, and the fraction stops at 1 instead of 1.4.
    EXPECT_EQ(cards[0]->Counter.Value(), "5 / 5");
    EXPECT_FLOAT_EQ(cards[0]->Progress.Value(), 1.0f);
    EXPECT_TRUE(cards[0]->Ready.Value());
    EXPECT_FALSE(cards[1]->Ready.Value());
    pending.Collect();
    EXPECT_EQ(wallet->GetAmount(coins), 0) << "a pending achievement cannot be collected";
    AchievementCard& zeroCard = *cards[1];
    // A target of zero would make the fraction 0 / 0, so the card has to give 0 here and not NaN.
    zeroCard.Init(zero);
    EXPECT_FLOAT_EQ(zeroCard.Progress.Value(), 0.0f);
}

TEST_F(AchievementTest, ARewardOf120FliesAtMost50AndPaysWithoutAPlayerOrAList) {
    auto& counter = MakeNode("counter");
    AchievementDefinition& a = Make("big", counter, 1, nullptr, 120);
    auto& stepper = Create("stepper").AddComponent<StepCounter>();
    stepper.node = &counter;
    stepper.EventStep();
    a.Collect();
    EXPECT_EQ(wallet->GetAmount(coins), 120);
    EXPECT_EQ(provider->lootEvents.back().Reason, Modules::Looting::LootTransactionReason::Progression);
    EXPECT_EQ(prefs().GetInt("Achievement_big"), 1);
    // The cap concerns flying coins only; the wallet above received the full 120.
    EXPECT_EQ(AchievementDefinition::MaxFlyingCoins, 50);
}

}  // namespace
