/*
 * Builds a small economy in which adverts pay only on demand and analytics can be read back as
 * text. A test earns coins through the wallet, lets its steps run, then compares the recorder's
 * lists with the expected entries. The advert object is made when a test first asks for it, and
 * later calls return the same one.
 */
#pragma once
// Shared by the quest, dialog, skin, look and achievement tests: an economy with a wallet, an
// advert service that holds its callback until paid, and a provider that keeps quest and
// suggestion records.
#include <string>
#include <utility>
#include <vector>

#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/QuestQueue/EventQuestCompleted.h"

class HeldMetaAdverts : public Modules::Ads::Rewarded::ServiceRewarded {
public:
    void Show(RewardCallback callback, const std::string& placementId) override {
        held = std::move(callback);
        placements.push_back(placementId);
    }
    void Pay() {
        // Emptied before the call, so a callback that shows another advert leaves its new callback
        // in held instead of having it wiped afterwards.
        RewardCallback callback = std::exchange(held, RewardCallback());
        if (callback.IsAlive()) callback(kImpression);
    }
    RewardCallback held;
    std::vector<std::string> placements;
};

class MetaRecorder : public Core::Analytics::AAnalyticsProvider {
public:
    void Send(const Core::Analytics::AnalyticsRecord& record) override {
        // Scene, step and name are joined by colons: scene 1, step 9 and the name CriticTutorial
        // give 1:9:CriticTutorial.
        if (const auto* e = record.As<Modules::QuestQueue::EventQuestCompleted>())
            quests.push_back(std::to_string(e->Scene()) + ":" + std::to_string(e->Step()) + ":" + e->Name());
        if (const auto* e = record.As<Modules::Ads::Rewarded::EventRewardedSuggested>()) suggested.push_back(e->PlacementId());
    }
    std::vector<std::string> quests;
    std::vector<std::string> suggested;
};

class MetaTest : public EconomyTest {
protected:
    MetaTest() : coins(MakeCurrency("soft")) {
        wallet = &Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
        recorder = &Create("recorder").AddComponent<MetaRecorder>();
    }
    void Earn(int amount) { wallet->Receive(coins, amount, Modules::Looting::LootTransactionReason::Other); }
    HeldMetaAdverts& Adverts() {
        if (!adverts) adverts = &Create("rewarded").AddComponent<HeldMetaAdverts>();
        return *adverts;
    }

    Modules::Looting::LootableDefinition& coins;
    Modules::Looting::ServiceInventory* wallet = nullptr;
    MetaRecorder* recorder = nullptr;
    HeldMetaAdverts* adverts = nullptr;
};
