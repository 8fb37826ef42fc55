/*
 * Covers offers that appear in the world: which template spawns, where it may appear, what it pays
 * and when its spawn point is free again. A RewardedOfferDefinition spawns a copy of a template at
 * a point, and a player standing still close by gets the shared dialog. Accepting there pays coins
 * into the inventory or starts a booster. WorldOfferTest sets up the currency, player, dialog and
 * money templates, and the tests spawn directly from the definition without waiting for the
 * spawner's timing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/AAnalyticsProvider.h"
#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/RewardedOffer/EventBoosterOffer.h"
#include "Modules/RewardedOffer/ModelRewardedOfferBooster.h"
#include "Modules/RewardedOffer/ModelRewardedOfferDialog.h"
#include "Modules/RewardedOffer/ModelRewardedOfferMoney.h"
#include "Modules/RewardedOffer/RewardedBundleActivator.h"
#include "Modules/RewardedOffer/RewardedOfferSpawnPoint.h"
#include "Modules/RewardedOffer/ServiceRewardedOfferSpawner.h"
#include "engine/Random.h"

using namespace Modules::RewardedOffer;

namespace {

class SuggestedRecorder : public Core::Analytics::AAnalyticsProvider {
public:
    // Placements and booster names go to separate lists, so a test can check that an offer was
    // shown apart from whether its booster was taken.
    void Send(const Core::Analytics::AnalyticsRecord& record) override {
        if (const auto* e = record.As<Modules::Ads::Rewarded::EventRewardedSuggested>()) suggested.push_back(e->PlacementId());
        if (const auto* e = record.As<EventBoosterOffer>()) boosters.push_back(e->BoosterName());
    }
    std::vector<std::string> suggested;
    std::vector<std::string> boosters;
};

class WorldOfferTest : public EconomyTest {
protected:
    // The definition is enabled last, once its name and both templates are in place.
    WorldOfferTest() {
        coins = &MakeCurrency("coins");
        node = &MakeNode("bundle_level");
        Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
        Create("dialog").AddComponent<ModelRewardedOfferDialog>();
        player = &Create("player");
        player->AddComponent<RewardedBundleActivator>();
        common = &MakeTemplate("common", false);
        rare = &MakeTemplate("rare", true);
        definition.setName("money_bundle");
        definition.prefabCommon = common;
        definition.prefabRare = rare;
        definition.Enable();
    }

    // The object is deactivated before the component is added, so the template does not act as a
    // live offer itself. The amounts are steps: a new offer pays 120, and one that was ignored and
    // moved pays 180.
    ModelRewardedOfferMoney& MakeTemplate(const std::string& name, bool isRare) {
        engine::GameObject& go = Create(name);
        go.SetActive(false);
        auto& money = go.AddComponent<ModelRewardedOfferMoney>();
        money.isRare = isRare;
        money.definition = coins;
        money.rewardAmount.node = node;
        money.rewardAmount.levels = {RewardAmountEntry{{120, 180}}};
        return money;
    }

    // Each point lists the definitions it accepts, here the fixture's money bundle.
    RewardedOfferSpawnPoint& MakePoint(const glm::vec3& at) {
        engine::GameObject& go = Create("point");
        go.transform().SetPosition(at);
        auto& point = go.AddComponent<RewardedOfferSpawnPoint>();
        point.allowed.emplace_back(&definition);
        return point;
    }

    int Coins() { return Modules::Looting::ServiceInventory::Container.Resolve()->GetAmount(*coins); }

    Modules::Looting::LootableDefinition* coins = nullptr;
    Modules::Progression::ProgressionNode* node = nullptr;
    engine::GameObject* player = nullptr;
    ModelRewardedOfferMoney* common = nullptr;
    ModelRewardedOfferMoney* rare = nullptr;
    RewardedOfferDefinition definition;
};

// Among 1000 spawns about 100 should be rare. The standard deviation is near 9.5, so a tolerance
// of 30 is roughly three deviations, and the fixed seed keeps the outcome repeatable.
TEST_F(WorldOfferTest, AboutOneSpawnInTenIsRare) {
    auto& point = MakePoint({10, 0, 0});
    engine::Random::InitState(1);
    int rares = 0;
    for (int i = 0; i < 1000; ++i) {
        ModelRewardedOfferAbstract* offer = definition.Spawn(point);
        ASSERT_NE(offer, nullptr);
        // Both templates are money offers, so the static cast holds whichever one was spawned.
        if (static_cast<ModelRewardedOfferMoney*>(offer)->isRare) ++rares;
        // The offer is removed before the next round spawns at the same point.
        offer->Remove();
    }
    EXPECT_NEAR(rares, 100, 30);
}

TEST_F(WorldOfferTest, APointExactlyTooCloseAwayIsEligibleANearerOneIsNot) {
    engine::GameObject& go = Create("spawner");
    auto& spawner = go.AddComponent<ServiceRewardedOfferSpawner>();
    // 4.99 is just under the minimum distance of 5, so no point qualifies yet.
    auto& nearer = MakePoint({4.99f, 0, 0});
    EXPECT_EQ(spawner.GetSpawnPoint(definition), nullptr);
    // Horizontally this point is exactly 5 away, and the limit is inclusive. The nearer point
    // still exists during the second query, so it has to be passed over.
    auto& exact = MakePoint({0, 7, 5});  // height does not count
    EXPECT_EQ(spawner.GetSpawnPoint(definition), &exact);
    (void)nearer;
}

TEST_F(WorldOfferTest, AnOfferTakenFreeIsCreditedAtOnceAndKeptThroughAnUnload) {
    auto& recorder = Create("recorder").AddComponent<SuggestedRecorder>();
    auto& point = MakePoint({1, 0, 0});
    engine::Random::InitState(3);
    // A chance of 0 still spawns an offer. It rules out the rare template, so the spawn is
    // predictable.
    definition.chance = 0;
    auto* offer = static_cast<ModelRewardedOfferMoney*>(definition.Spawn(point));
    ASSERT_NE(offer, nullptr);
    Step();  // the player stands still within 2 m: the dialog opens
    auto dialog = ModelRewardedOfferDialog::Container.Resolve();
    ASSERT_TRUE(dialog->Visible.Value());
    ASSERT_FALSE(recorder.suggested.empty());
    EXPECT_EQ(recorder.suggested.back(), "Offer_MoneyBundle");
    // The placeholder must have been replaced by the real amount before the text is shown.
    EXPECT_EQ(dialog->Description.Value().find("{amount}"), std::string::npos);

    dialog->AcceptFree.Emit();
    // The coins are there before any further frame runs, so the collection delay cannot lose them.
    // The point stays taken until the offer object is gone.
    EXPECT_EQ(Coins(), 120);
    EXPECT_FALSE(point.IsFree());
    engine().DestroyImmediate(&offer->gameObject());  // unloaded inside the 0.2 s
    EXPECT_TRUE(point.IsFree());
    // Runs well past the 0.2 s delay to show that the coins are not credited a second time.
    StepSeconds(0.5);
    EXPECT_EQ(Coins(), 120);
    EXPECT_GT(definition.ReadyTime, RewardedOfferDefinition::Now());  // cooling down after the collection
}

TEST_F(WorldOfferTest, AnIgnoredOfferStepsUpItsAmountAndStaysAtTheLast) {
    auto& a = MakePoint({1, 0, 0});
    auto& b = MakePoint({8, 0, 0});
    definition.chance = 0;
    auto* offer = static_cast<ModelRewardedOfferMoney*>(definition.Spawn(a));
    EXPECT_EQ(offer->Amount(), 120);
    // Moving releases the old point and steps the amount from 120 to 180. The second move has no
    // further step to take, so the amount stays at 180.
    offer->MoveTo(b);
    EXPECT_TRUE(a.IsFree());
    EXPECT_EQ(offer->Amount(), 180);
    offer->MoveTo(a);
    EXPECT_EQ(offer->Amount(), 180);
}

}  // namespace

TEST_F(WorldOfferTest, ABoosterBundleIsFreeWhileFreeLaunchesLastShowsTheBoostersLookAndGrantsItsSeconds) {
    auto& recorder = Create("recorder").AddComponent<SuggestedRecorder>();
    Modules::Boosters::BoosterDefinition booster;
    booster.guid = "speed";
    booster.setName("speed_booster");
    booster.launchCounter = &MakeNode("speed_launches");
    booster.freeAttempts = 1;
    // Matches the three sprites added below, so the booster's Skin value is a valid index into
    // them.
    booster.skinAmount = 3;
    booster.Enable();
    std::vector<std::unique_ptr<engine::Sprite>> looks;
    // An active template, as the shipped template files are: its copies come active.
    engine::GameObject& go = Create("booster_bundle");
    auto& bundle = go.AddComponent<ModelRewardedOfferBooster>();
    bundle.booster = &booster;
    bundle.seconds = 45;
    bundle.hintText = "Speed";
    bundle.windowData.placementId = "BoosterBundle";
    // emplace_back returns the new unique_ptr, so looks keeps ownership and the bundle receives
    // the plain pointer.
    for (int i = 0; i < 3; ++i) bundle.iconSkins.emplace_back(looks.emplace_back(std::make_unique<engine::Sprite>()).get());
    RewardedOfferDefinition boosters;
    boosters.prefabCommon = &bundle;
    // No rare template is set on this definition, so the spawn has to stay with the common one.
    boosters.chance = 0;
    boosters.booster = &booster;
    boosters.Enable();
    engine::GameObject& at = Create("booster_point");
    at.transform().SetPosition({1, 0, 0});
    auto& point = at.AddComponent<RewardedOfferSpawnPoint>();
    point.allowed.emplace_back(&boosters);

    auto* offer = static_cast<ModelRewardedOfferBooster*>(boosters.Spawn(point));
    ASSERT_NE(offer, nullptr);
    Step();  // the player stands still within 2 m: the dialog opens
    auto dialog = ModelRewardedOfferDialog::Container.Resolve();
    ASSERT_TRUE(dialog->Visible.Value());
    EXPECT_TRUE(dialog->Free.Value());
    EXPECT_EQ(dialog->Icon.Value().Get(), looks[static_cast<size_t>(booster.Skin.Value())].get());
    // The hint label is read after one more frame than the dialog.
    Step();
    EXPECT_EQ(offer->HintLabel.Value(), "Speed");
    ASSERT_FALSE(recorder.suggested.empty());
    EXPECT_EQ(recorder.suggested.back(), "Offer_BoosterBundle");
    // The definition counts as used while its offer is out, and stops counting once the offer is
    // accepted.
    EXPECT_TRUE(boosters.IsUsed());

    dialog->AcceptFree.Emit();
    EXPECT_TRUE(booster.Active());
    // The duration comes from the bundle's seconds, and the analytics event carries the booster's
    // name, not its guid.
    EXPECT_FLOAT_EQ(booster.TotalSeconds, 45.0f);
    EXPECT_EQ(recorder.boosters, std::vector<std::string>{"speed_booster"});
    EXPECT_FALSE(boosters.IsUsed());  // not offered again while the booster runs
    // The free launch is spent: the next bundle asks for an advert.
    EXPECT_FALSE(offer->ComposeWindowData().Free);
}
