#pragma once
// Whether a zone signal comes from the player: its invoker's model is the registered
// ModelPlayer. Zones that spend the player's money or offer them adverts act for nobody else, so a
// helper player passing through never shows, pays or hides them.
#include "Modules/Player/ModelPlayer.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"

namespace Modules::Player {

inline bool IsPlayerInvoker(const TriggerSystem::SignalTrigger& signal) {
    TriggerSystem::TriggerInvoker* invoker = signal.Invoker();
    if (!invoker) return false;
    ModelPlayer* player = ModelPlayer::Container().Resolve(true).Get();
    return player && invoker->VM() == player;
}

}  // namespace Modules::Player
