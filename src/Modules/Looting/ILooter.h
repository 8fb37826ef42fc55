#pragma once
// An actor that collects money (the player): the bubble that shows a picked-up amount, the
// channel the looter components emit pick-ups into, and the command fired when an amount
// reaches the inventory.
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Looting/SignalLoot.h"

namespace Modules::Looting {

class ILooter {
public:
    virtual ~ILooter() = default;
    virtual Core::MVVM::ObservableData<std::string>& LootBubbleLabel() = 0;
    virtual Core::MVVM::ObservableData<bool>& LootBubbleVisible() = 0;
    virtual Core::MVVM::ObservableCommand<SignalLoot>& ChannelLoot() = 0;
    virtual Core::MVVM::ObservableCommand<>& OnLootable() = 0;
};

}  // namespace Modules::Looting
