#pragma once
// A station whose channel is the item's float channel, filled from 0 to 1.
#include "Modules/Conveyor/AStackableUpgrader.h"

namespace Modules::Conveyor {

class StackableUpgraderFloat : public AStackableUpgrader {
public:
    bool UpgradeDone(Stacking::Core::VMStackable& stackable, Stacking::Core::StackableUpgradeType channel) override {
        return stackable.UpgradeDone(channel);
    }
    bool Process(Stacking::Core::VMStackable& stackable, Stacking::Core::StackableUpgradeType channel,
                 float amount) override {
        return stackable.Process(channel, amount);
    }
};

}  // namespace Modules::Conveyor
