#pragma once
// The bubble over the looter that counts picked-up money: each pick-up adds its amount (not
// multiplied) 0.8 s of game time after it arrives, the shown number runs up to it, and the bubble
// hides `timeout` seconds after the last count.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/MVVM/ComponentBehaviour.h"
#include "Core/RemoteConfig/RemoteConfigValueProviderFloat.h"
#include "Modules/Looting/ILooter.h"
#include "Modules/Looting/SignalLoot.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Looting {

class ComponentLootBubble : public Core::MVVM::ComponentBehaviour<ILooter> {
public:
    static constexpr double Delay = 0.8;

    Core::RemoteConfig::RemoteConfigValueProviderFloat timeout;
    float TimerValue = 0;
    float Amount = 0;
    std::string IconLabel;
    float VisualAmount = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnLoot(const SignalLoot& signal);

private:
    struct Pending {
        double due;
        int32_t amount;
        engine::Ref<const LootableDefinition> currency;
    };

    engine::Ref<ILooter> _looter;
    std::vector<Pending> _pending;
    std::string _label;
};

}  // namespace Modules::Looting
