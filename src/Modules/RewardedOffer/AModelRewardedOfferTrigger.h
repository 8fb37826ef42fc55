#pragma once
// Base of the zones that offer a reward for a rewarded advert (booster stations and the like):
// the first frame the player stands still inside, the offer dialog opens once for this visit with
// the zone's `windowData` (its Free flag from CheckFree) and ApplyReward as the callback; it
// opens again only after the player has left and come back. Only the player counts: signals of
// other invokers change nothing. Without a registered dialog nothing opens.
#include <string>

#include <glm/vec3.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/RewardedOffer/RewardedOfferDialogData.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"

class AModelRewardedOfferTrigger : public Core::MVVM::AViewModel {
public:
    Modules::RewardedOffer::RewardedOfferDialogData windowData;
    Core::MVVM::ObservableCommand<Modules::TriggerSystem::SignalTrigger> Trigger;
    glm::vec3 LastInvokerPos{0.0f};
    bool IsUsed = false;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    virtual void OnShow() {}
    virtual bool CheckFree() = 0;
    virtual void ApplyReward(const std::string& impressionId) = 0;

    void OnTrigger(const Modules::TriggerSystem::SignalTrigger& signal);

private:
    // The dialog's callback: forwards to ApplyReward while this zone lives.
    void Reward(const std::string& impressionId) { ApplyReward(impressionId); }
};
