#pragma once
// Follows the money announced by the payer on its own object: coins fly to the first balance
// label of that currency, then the shop window closes. Without such a label nothing flies and
// the shop stays open.
#include <cstdint>

#include "Core/MVVM/ZelBehaviour.h"
#include "Core/Utils/IntRange.h"
#include "Modules/InAppPurchases/IMoneyReceivedEvent.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class MoneyParticlesOnPurchaseCompleted : public Core::MVVM::ZelBehaviour {
public:
    // Both ends included.
    Core::Utils::IntRange _randomParticlesAmount{5, 5};

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMoneyReceived(const engine::Ref<Looting::LootableDefinition>& currency);

private:
    IMoneyReceivedEvent* _moneyReceivedEvent = nullptr;
    bool _looked = false;
    bool _listening = false;
};

}  // namespace Modules::InAppPurchases
