#pragma once
// Puts what the looter picks up into the wallet: each pick-up of n coins credits the smallest
// whole number not below n × the income factor of the node's level (saturated at the 32-bit
// limit), reason Other. The money is credited (and stored) the moment the pick-up arrives, so a
// run that ends meanwhile never loses it; only the looter's OnLootable waits the 0.8 s of game
// time the coins take to fly.
#include <cstdint>
#include <vector>

#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/Looting/ILooter.h"
#include "Modules/Looting/SignalLoot.h"
#include "Modules/Progression/ProgressionTable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Looting {

class ComponentLootInventory : public Core::MVVM::ComponentBehaviour<ILooter> {
public:
    static constexpr double Delay = 0.8;

    Progression::ProgressionTable<float> channelIncome;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The wallet credit of a pick-up of `amount`.
    int32_t Income(int32_t amount) const;
    void OnLoot(const SignalLoot& signal);

private:
    engine::Ref<ILooter> _looter;
    std::vector<double> _due;  // game times of the OnLootable still to come, in order
};

}  // namespace Modules::Looting
