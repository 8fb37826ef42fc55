/*
 * Opens the rewarded offer dialog once a player stands still inside the trigger. Enter stores the
 * position, each Stay compares against the last one, and Exit arms the trigger again.
 */
#include "Modules/RewardedOffer/AModelRewardedOfferTrigger.h"

#include <limits>

#include "Modules/Player/PlayerInvoker.h"
#include "Modules/RewardedOffer/ModelRewardedOfferDialog.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"

using Modules::RewardedOffer::ModelRewardedOfferDialog;
using Modules::TriggerSystem::SignalTrigger;
using Modules::TriggerSystem::TriggerState;

void AModelRewardedOfferTrigger::Awake() { Trigger.AddListener<&AModelRewardedOfferTrigger::OnTrigger>(this); }

void AModelRewardedOfferTrigger::OnDestroy() { Trigger.RemoveListener<&AModelRewardedOfferTrigger::OnTrigger>(this); }

void AModelRewardedOfferTrigger::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("windowData", windowData);
}

void AModelRewardedOfferTrigger::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Trigger", Trigger);
}

void AModelRewardedOfferTrigger::OnTrigger(const SignalTrigger& signal) {
    // Other invokers are dropped before Invoker() is dereferenced for its position.
    if (!Modules::Player::IsPlayerInvoker(signal)) return;
    const glm::vec3 position = signal.Invoker()->transform().position();
    switch (signal.State()) {
        case TriggerState::Enter: LastInvokerPos = position; return;
        case TriggerState::Stay: {
            // One dialog per visit: after it is shown, only Exit clears the flag.
            if (IsUsed) return;
            const float dx = position.x - LastInvokerPos.x;
            const float dz = position.z - LastInvokerPos.z;
            // Height is ignored. The limit is the smallest normal positive float, so a move of
            // 0.01 (squared 0.0001) already counts as walking, while a limit of 0 could never be
            // met with "<".
            const bool still = dx * dx + dz * dz < std::numeric_limits<float>::min();
            // Stored before the return, so the next Stay measures movement since this signal, not
            // since Enter.
            LastInvokerPos = position;
            if (!still) return;
            ModelRewardedOfferDialog* dialog = ModelRewardedOfferDialog::Container.Resolve(true).Get();
            // IsUsed is still false here, so a later Stay tries again.
            if (!dialog) return;
            IsUsed = true;
            windowData.Free = CheckFree();
            dialog->Show(windowData, ModelRewardedOfferDialog::RewardCallback::Of<&AModelRewardedOfferTrigger::Reward>(this));
            OnShow();
            return;
        }
        case TriggerState::Exit:
            IsUsed = false;
            // An infinite distance is never "still", so a Stay arriving without an Enter only
            // records its position.
            LastInvokerPos = glm::vec3(-std::numeric_limits<float>::infinity());
            return;
    }
}
