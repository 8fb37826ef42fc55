#pragma once
// A restaurant's prestige rise as the prestige window shows it: the star levels before and after
// and the passive-income rows that belong to them.
#include <cstdint>

#include "Modules/LevelsMap/PassiveIncomeData.h"

namespace Modules::Prestige {

struct PrestigeWindowData {
    int32_t PreviousPrestigeLevel = 0;
    int32_t CurrentPrestigeLevel = 0;
    LevelsMap::PassiveIncomeData PreviousIncomeData;
    LevelsMap::PassiveIncomeData CurrentIncomeData;
};

}  // namespace Modules::Prestige
