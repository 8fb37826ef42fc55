/*
 * Gives the general rewarded offer its booster-specific parts: the launch counter decides whether
 * the offer is free, and the reward becomes a timed grant. The station's own status is polled
 * separately and plays no part in the offer.
 */
#include "Modules/Boosters/ModelBoosterOfferTrigger.h"

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Boosters/EventBotOffer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Boosters::ModelBoosterOfferTrigger, "ModelBoosterOfferTrigger");

namespace Modules::Boosters {

void ModelBoosterOfferTrigger::Fields(engine::FieldVisitor& v) {
    AModelRewardedOfferTrigger::Fields(v);
    v.Field("booster", booster);
    v.Field("seconds", seconds);
}

void ModelBoosterOfferTrigger::Properties(Core::MVVM::PropertyVisitor& v) {
    AModelRewardedOfferTrigger::Properties(v);
    v.Property("BoosterActive", BoosterActive);
}

void ModelBoosterOfferTrigger::Update() { BoosterActive.SetValue(booster && booster->Active()); }

bool ModelBoosterOfferTrigger::CheckFree() { return booster && booster->FreeAvailable(); }

// The impression identifier is not used. The analytics event is sent even when no booster is set,
// so it records a reward rather than a grant.
void ModelBoosterOfferTrigger::ApplyReward(const std::string&) {
    if (booster) booster->AddSeconds(seconds);
    Core::DependencyManagement::ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>()->Send(EventBotOffer{});
}

}  // namespace Modules::Boosters
