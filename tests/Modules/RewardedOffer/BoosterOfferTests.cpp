/*
 * Walks a player through a booster offer zone, from entering it to the dialog and the booster
 * launch, on both the free and the advert path. The tests emit trigger signals straight into the
 * zone, so no physics is involved. The zone opens the shared dialog, and accepting there launches
 * the booster and raises its launch counter. OfferRecorder collects the analytics sent along the
 * way, while the fake publisher SDK logs the advert calls. A visit runs from Enter to Exit, and
 * the order of those signals matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/AAnalyticsProvider.h"
#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Boosters/EventBotOffer.h"
#include "Modules/Boosters/ModelBoosterOfferTrigger.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/RewardedOffer/ModelRewardedOfferDialog.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/TriggerSystem/VMTriggerBubble.h"
#include "engine/Application.h"
#include "engine/PublisherSdk.h"
#include "support/EngineFixture.h"

using Modules::Boosters::BoosterDefinition;
using Modules::Boosters::ModelBoosterOfferTrigger;
using Modules::RewardedOffer::ModelRewardedOfferDialog;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerInvoker;
using Modules::TriggerSystem::TriggerState;

namespace {

class OfferRecorder : public Core::Analytics::AAnalyticsProvider {
public:
    // Records of other types match neither cast and are ignored, so tests can compare the totals
    // exactly.
    void Send(const Core::Analytics::AnalyticsRecord& record) override {
        if (record.As<Modules::Boosters::EventBotOffer>()) ++botOffers;
        if (const auto* e = record.As<Modules::Ads::Rewarded::EventRewardedSuggested>()) suggested.push_back(e->PlacementId());
    }
    int botOffers = 0;
    std::vector<std::string> suggested;
};

class BoosterOfferTest : public EngineTest {
protected:
    // The SDK is marked initialised before the rewarded service exists. Both invokers carry a
    // TriggerInvoker, but the player alone has ModelPlayer, which is how the zone can tell them
    // apart. The counter and the booster get their guid before Enable, and the zone gets its
    // booster before the closing Step runs its first frame.
    BoosterOfferTest() {
        engine().application().isDevelopmentBuild = false;
        sdk.MarkInitialized();
        Create("analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
        recorder = &Create("recorder").AddComponent<OfferRecorder>();
        Create("rewarded").AddComponent<Modules::Ads::Rewarded::ServiceRewarded>();
        dialog = &Create("dialog").AddComponent<ModelRewardedOfferDialog>();
        auto& p = Create("player");
        p.AddComponent<Modules::Player::ModelPlayer>();
        player = &p.AddComponent<TriggerInvoker>();
        auto& h = Create("helper");
        h.AddComponent<Modules::TriggerSystem::VMTriggerBubble>();
        helper = &h.AddComponent<TriggerInvoker>();

        launches = std::make_unique<Modules::Progression::ProgressionNode>();
        launches->guid = "launches";
        launches->Enable();
        booster = std::make_unique<BoosterDefinition>();
        booster->guid = "speed";
        booster->launchCounter = launches.get();
        // One free launch: the offer is free while the counter is at 0 and asks for an advert from
        // 1 on.
        booster->freeAttempts = 1;
        booster->Enable();

        auto& z = Create("offer");
        zone = &z.AddComponent<ModelBoosterOfferTrigger>();
        zone->booster = booster.get();
        zone->seconds = 60;
        zone->windowData.placementId = "SpeedBooster";
        Step();
    }
    // The booster refers to the launches node without owning it, so the booster goes first.
    ~BoosterOfferTest() override {
        booster.reset();
        launches.reset();
    }

    void Signal(TriggerState state, TriggerInvoker* who = nullptr) {
        zone->Trigger.Emit(SignalTrigger(nullptr, who ? who : player, state));
    }
    // Moves the invoker before signalling, so with a non-zero stride every Stay arrives from a new
    // position. With stride 0 the invoker counts as standing still.
    void Stay(int frames, float stride = 0, TriggerInvoker* who = nullptr) {
        TriggerInvoker* invoker = who ? who : player;
        for (int i = 0; i < frames; ++i) {
            Step();
            invoker->transform().SetPosition(invoker->transform().position() + glm::vec3(stride, 0, 0));
            Signal(TriggerState::Stay, invoker);
        }
    }
    // The SDK has two calls that show a rewarded advert, and either one counts as a show.
    size_t Shows() { return sdk.CallsOf("ShowRewardedVideoAd").size() + sdk.CallsOf("ShowHighValueRewardedVideoAd").size(); }

    engine::PublisherSdk sdk;
    OfferRecorder* recorder = nullptr;
    ModelRewardedOfferDialog* dialog = nullptr;
    TriggerInvoker* player = nullptr;
    TriggerInvoker* helper = nullptr;
    std::unique_ptr<Modules::Progression::ProgressionNode> launches;
    std::unique_ptr<BoosterDefinition> booster;
    ModelBoosterOfferTrigger* zone = nullptr;
};

TEST_F(BoosterOfferTest, FirstStillFrameOpensTheFreeOfferOnceAndTakingItLaunchesTheBooster) {
    player->transform().SetPosition({0, 0, 0});
    Signal(TriggerState::Enter);
    // 30 frames of 0.05 carry the player 1.5 units, moving in every frame, so the zone must stay
    // quiet.
    Stay(30, 0.05f);
    EXPECT_FALSE(dialog->Visible.Value()) << "walking through opens nothing";
    Stay(1);
    ASSERT_TRUE(dialog->Visible.Value());
    EXPECT_TRUE(dialog->Free.Value());
    EXPECT_EQ(dialog->PlacementId(), "SpeedBooster");
    // The suggested placement is "Offer_" followed by the zone's own placement id.
    EXPECT_EQ(recorder->suggested, std::vector<std::string>{"Offer_SpeedBooster"});

    dialog->AcceptFree.Emit();
    EXPECT_FALSE(dialog->Visible.Value());
    EXPECT_TRUE(booster->Active());
    EXPECT_EQ(launches->Progress.Value(), 1);
    EXPECT_EQ(recorder->botOffers, 1);
    // The booster is active at once, but the zone's BoosterActive is read after another frame.
    Step();
    EXPECT_TRUE(zone->BoosterActive.Value());

    // The player has not left, so standing still for 60 more frames must neither reopen the dialog
    // nor log a second suggestion.
    Stay(60);
    EXPECT_FALSE(dialog->Visible.Value()) << "once per visit";
    EXPECT_EQ(recorder->suggested.size(), 1u);
}

TEST_F(BoosterOfferTest, NextVisitOffersAnAdvertWhoseRewardPaysOnce) {
    launches->Upgrade(false);  // the free launch is used
    Signal(TriggerState::Enter);
    Stay(2);
    ASSERT_TRUE(dialog->Visible.Value());
    EXPECT_FALSE(dialog->Free.Value());
    dialog->Accept.Emit();
    // This is an assertion because the next line indexes the first recorded call.
    ASSERT_EQ(Shows(), 1u);
    EXPECT_EQ(sdk.CallsOf("ShowRewardedVideoAd")[0]->Argument("placementName"), "Offer_SpeedBooster");
    EXPECT_TRUE(dialog->Visible.Value()) << "open while the advert runs";
    // The advert's reward arrives during these frames. It closes the dialog and takes the counter
    // from 1 to 2.
    Step(2);
    EXPECT_FALSE(dialog->Visible.Value());
    EXPECT_EQ(launches->Progress.Value(), 2);
    EXPECT_EQ(recorder->botOffers, 1);
    // Neither a repeated ApplyReward nor a stray reward event from the SDK may launch the booster
    // again once the offer is paid.
    dialog->ApplyReward("again");
    sdk.RaiseRewardedVideoAdRewarded({"imp-x", "rewarded", "", false});
    EXPECT_EQ(launches->Progress.Value(), 2) << "a reward pays once";

    // Exit ends the visit, so the following Enter makes the zone ready to offer again.
    Signal(TriggerState::Exit);
    Signal(TriggerState::Enter);
    Stay(2);
    EXPECT_TRUE(dialog->Visible.Value()) << "a new visit offers again";
    dialog->Dismiss.Emit();
    EXPECT_FALSE(dialog->Visible.Value());
    dialog->ApplyReward("late");
    EXPECT_EQ(launches->Progress.Value(), 2) << "a dismissed offer pays nothing";
}

// The helper stands still for 30 frames, far longer than the single frame that opens the dialog
// for the player.
TEST_F(BoosterOfferTest, OtherInvokersOpenNothing) {
    Signal(TriggerState::Enter, helper);
    Stay(30, 0, helper);
    EXPECT_FALSE(dialog->Visible.Value());
    EXPECT_TRUE(recorder->suggested.empty());
}

TEST_F(BoosterOfferTest, RewardAfterTheZoneIsGonePaysNothing) {
    Signal(TriggerState::Enter);
    Stay(2);
    ASSERT_TRUE(dialog->Visible.Value());
    dialog->Accept.Emit();
    // The zone goes after Accept but before the frames in which a reward would arrive, so a late
    // reward finds no offer to pay.
    engine().DestroyImmediate(&zone->gameObject());
    Step(2);
    EXPECT_EQ(launches->Progress.Value(), 0);
    EXPECT_EQ(recorder->botOffers, 0);
}

}  // namespace
