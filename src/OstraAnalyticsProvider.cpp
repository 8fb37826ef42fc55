/*
 * Turns one analytics record into publisher SDK calls. Send first goes through its early exits,
 * then tests the record's type in an if-chain and runs the first branch that matches. Many
 * branches join their values into a colon-separated event name, while loot, level, game end and
 * suggested ad records go to dedicated SDK methods. Nothing is kept from one record to the next.
 */
#include "OstraAnalyticsProvider.h"

#include <cstdint>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/Boosters/EventBotOffer.h"
#include "Modules/HelperPlayer/EventInviteFakePlayer.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelTracking/EventGameEnd.h"
#include "Modules/LevelTracking/EventLevelTracker.h"
#include "Modules/Looting/EventLootTransaction.h"
#include "Modules/PassiveIncome/EventPassiveIncomeCollected.h"
#include "Modules/Progression/EventNodeUpgraded.h"
#include "Modules/QuestQueue/EventQuestCompleted.h"
#include "Modules/RewardedOffer/EventBoosterOffer.h"
#include "Modules/RewardedOffer/EventMoneyOffer.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PublisherSdk.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(OstraAnalyticsProvider, "OstraAnalyticsProvider");

namespace {

// std::to_string of an integer never groups digits or follows the locale.
std::string Number(int32_t value) { return std::to_string(value); }

// Any loot reason without a case of its own, including one added to the enum later, is reported as
// Other.
engine::ResourceFlowReason FlowReason(Modules::Looting::LootTransactionReason reason) {
    using Modules::Looting::LootTransactionReason;
    switch (reason) {
        case LootTransactionReason::Rewarded: return engine::ResourceFlowReason::RewardedVideoAd;
        case LootTransactionReason::Iap: return engine::ResourceFlowReason::InAppPurchase;
        case LootTransactionReason::Progression: return engine::ResourceFlowReason::Progression;
        default: return engine::ResourceFlowReason::Other;
    }
}

}  // namespace

void OstraAnalyticsProvider::Send(const Core::Analytics::AnalyticsRecord& record) {
    // Checked before the scene manager is resolved, so the editor needs no registered manager.
    if (engine::Engine::Current().application().isEditor) return;
    // Resolved ahead of the SDK check and for every record type, so a missing manager throws even
    // when the record would be dropped or doesn't use the scene.
    const int32_t current = Core::DependencyManagement::ZelLocator::Resolve<
                                Modules::LevelManagement::Manager::ServiceSceneManager>()
                                ->Current.Value();
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    if (!sdk) return;
    const std::string scene = "Scene" + Number(current);

    if (const auto* e = record.As<Modules::QuestQueue::EventQuestCompleted>()) {
        // Uses the scene stored in the record, not the current one, so the name still fits if the
        // level has changed since. Scene 1, step 4 and name "Grill" give
        // "QuestCompleted:Scene1:Step4_Grill"; the design event and the checkpoint share that
        // text.
        const std::string name =
            "QuestCompleted:Scene" + Number(e->Scene()) + ":Step" + Number(e->Step()) + "_" + e->Name();
        sdk->DesignEvent(name);
        sdk->Checkpoint(name);
    } else if (const auto* e = record.As<Modules::Progression::EventNodeUpgraded>()) {
        sdk->DesignEvent("OnNodeProgress:" + scene + ":" + e->Name() + ":Level" + Number(e->Level()) + ":" +
                         (e->Rewarded() ? "Rewarded" : "Paid"));
    } else if (record.Is<Modules::Boosters::EventBotOffer>()) {
        // This record contributes no values, so testing its type with Is is enough.
        sdk->DesignEvent("RewardedOfferBot:" + scene);
    } else if (const auto* e = record.As<Modules::RewardedOffer::EventBoosterOffer>()) {
        sdk->DesignEvent("RewardedOfferBooster:" + scene + ":" + e->BoosterName());
    } else if (const auto* e = record.As<Modules::RewardedOffer::EventMoneyOffer>()) {
        // In scene 2, a rare offer with reward level 3 and ignore step 1 becomes
        // "RewardedOfferMoney:Scene2:Level3:Ignore1:Rare".
        sdk->DesignEvent("RewardedOfferMoney:" + scene + ":Level" + Number(e->RewardLevel()) + ":Ignore" +
                         Number(e->IgnoreStep()) + ":" + (e->IsRare() ? "Rare" : "Common"));
    } else if (const auto* e = record.As<Modules::PassiveIncome::EventPassiveIncomeCollected>()) {
        sdk->DesignEvent("PassiveIncomeCollected:" + scene + ":Amount" + Number(e->Amount()) + ":" +
                         (e->IsRewarded() ? "Rewarded" : "Common"));
    } else if (const auto* e = record.As<Modules::Looting::EventLootTransaction>()) {
        // Spend is reported as a sink and any other transaction type as a source. The amount is
        // passed on with its sign unchanged, so the direction comes from the flow type alone.
        sdk->ResourceFlowEvent(
            e->Type == Modules::Looting::LootTransactionType::Spend ? engine::ResourceFlowType::Sink
                                                                    : engine::ResourceFlowType::Source,
            e->Definition->name(), static_cast<float>(e->Amount),
            static_cast<float>(e->ResultBalance), e->SourceType, e->SourceId, FlowReason(e->Reason));
    } else if (const auto* e = record.As<Modules::LevelTracking::EventLevelTracker>()) {
        // Reaching a level also ends the one before it: level 3 sends LevelCompleted and then
        // LevelStarted(3), while level 0 has no predecessor and sends just the start.
        // LevelCompleted takes no level number, so it has to go out before the new level is
        // announced.
        if (e->Level() >= 1) sdk->LevelCompleted();
        sdk->LevelStarted(e->Level());
    } else if (record.Is<Modules::LevelTracking::EventGameEnd>()) {
        sdk->GameEnded();
    } else if (const auto* e = record.As<Modules::Ads::Rewarded::EventRewardedSuggested>()) {
        sdk->RewardedAdSuggested(e->PlacementId(), engine::AdPlacementType::Default);
    } else if (const auto* e = record.As<Modules::HelperPlayer::EventInviteFakePlayer>()) {
        sdk->DesignEvent("InviteFakePlayer:" + scene + ":Invite" + Number(e->InviteCount()));
    }
}
