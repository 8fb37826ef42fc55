/*
 * Checks two shop cards from click to payout: a daily card paid by rewarded adverts and a card
 * that exchanges one currency for another. The fixture supplies the inventory, the advert service,
 * and a rechargeable action whose handler controls the cooldown. A click on the daily card runs an
 * advert that pays at once, the grant adds gems, and the card counts down until the action goes
 * into its rest. Cards are filled in while inactive and enabled afterwards.
 */
#include <gtest/gtest.h>

#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/InAppPurchases/DailyRewardShopCardPresenter.h"
#include "Modules/InAppPurchases/LootForLootCardPresenter.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/RechargeableActions/RechargeableActionHandler.h"
#include "engine/Application.h"

using namespace Modules::InAppPurchases;

namespace {

class ShopCardFlowTest : public EconomyTest {
protected:
    ShopCardFlowTest() {
        engine().application().isDevelopmentBuild = true;  // adverts pay at once
        gems = &MakeCurrency("gems");
        Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
        Create("rewarded").AddComponent<Modules::Ads::Rewarded::ServiceRewarded>();
        node = &MakeNode("daily", nullptr, 1, 1);
        action._node = node;
        engine::GameObject& handler = Create("handler");
        // The handler must have its action before it is enabled, so it is added to an inactive
        // object.
        handler.SetActive(false);
        handler.AddComponent<Modules::RechargeableActions::RechargeableActionHandler>()._definition = &action;
        handler.SetActive(true);
    }

    // Resolves the inventory on each call, so it reads the current balance.
    int Gems() { return Modules::Looting::ServiceInventory::Container.Resolve()->GetAmount(*gems); }

    Modules::Looting::LootableDefinition* gems = nullptr;
    Modules::Progression::ProgressionNode* node = nullptr;
    Modules::RechargeableActions::RechargeableActionDefinition action;
};

TEST_F(ShopCardFlowTest, AFiniteDailyCardGrantsThreeInARowThenRestsWithAFullCounterAndPaysOncePerShow) {
    engine::GameObject& go = Create("daily card");
    go.SetActive(false);
    auto& card = go.AddComponent<DailyRewardShopCardModel>();
    card._actionDefinition = &action;
    card._rvCount = 3;
    auto& grant = go.AddComponent<GetDailyRewardOnActionPerformed>();
    grant._isHardCurrency = true;
    grant._hardLootEntry = {engine::Ref<Modules::Looting::LootableDefinition>(gems), 10};
    card._rewardModel = &grant;
    auto& presenter = go.AddComponent<DailyRewardShopCardPresenter>();
    presenter._model = &card;
    go.SetActive(true);
    Step();
    EXPECT_TRUE(card.IsUnlocked());
    // With three adverts per round at 10 gems each, the clicks leave 2, then 1; the third pays the
    // last 10, refills the counter to 3 and starts the rest. The fourth row repeats the third, as
    // a click during the rest changes nothing.
    struct Case {
        int gems, left;
        bool resting;
    } after[] = {{10, 2, false}, {20, 1, false}, {30, 3, true}, {30, 3, true}};
    for (const auto& c : after) {
        card.Clicked.Emit();
        Step();
        EXPECT_EQ(Gems(), c.gems);
        EXPECT_EQ(card.RvCount.Value(), c.left);
        EXPECT_EQ(action.InCooldown.Value(), c.resting);
    }
    // The default of -1 can't be mistaken for a stored count, so this proves that the refilled
    // counter was saved.
    EXPECT_EQ(engine().preferences().GetInt("RvCountLeft_daily", -1), 3);

    // A reward that no click asked for (a second payout of the same show) pays nothing.
    action.Reset.Emit();
    Step();
    // The reset ends the rest first, so the cooldown cannot be what blocks this payout; it is
    // refused because no click is waiting for it.
    presenter.OnRewarded("impression");
    EXPECT_EQ(Gems(), 30);
}

TEST_F(ShopCardFlowTest, AnExchangeWithoutARewardTakesNothing) {
    engine::GameObject& go = Create("exchange card");
    go.SetActive(false);
    auto& card = go.AddComponent<LootForLootCardModel>();
    card._node = node;
    card._cost = {engine::Ref<Modules::Looting::LootableDefinition>(gems), 10};
    // One level is enough to make the card valid. Its reward still has no currency, because that
    // comes from the current restaurant and there is none.
    card._levels = {RewardLootablePairs{{{500}}}};
    auto& presenter = go.AddComponent<LootForLootCardPresenter>();
    presenter._model = &card;
    go.SetActive(true);
    Step();
    // With 50 gems against a cost of 10 the player can afford the exchange, so the unchanged
    // balance below is due to the missing reward.
    Modules::Looting::ServiceInventory::Container.Resolve()->Receive(*gems, 50, Modules::Looting::LootTransactionReason::Other);
    EXPECT_EQ(card.RewardLootData.Value().type.Get(), nullptr) << "no current restaurant";
    // The cost must not be taken before the reward is known to exist, or the player would end up
    // with 40 gems and nothing in return.
    presenter.Exchange();
    EXPECT_EQ(Gems(), 50);

    engine::GameObject& empty = Create("empty card");
    empty.SetActive(false);
    // No level is given, so enabling the card reports the error to the log instead of stopping the
    // test with an exception.
    empty.AddComponent<LootForLootCardModel>();
    empty.SetActive(true);  // a content error, reported when the card is made
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "an exchange card needs at least one level"));
}

}  // namespace
