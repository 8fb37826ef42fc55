#pragma once
// Something that pays money and announces each payment with the currency paid, so effects (the
// money particles flying to the balance label) can follow it.
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class IMoneyReceivedEvent {
public:
    virtual ~IMoneyReceivedEvent() = default;
    virtual Core::MVVM::ObservableCommand<engine::Ref<Looting::LootableDefinition>>& MoneyReceived() = 0;
};

}  // namespace Modules::InAppPurchases
