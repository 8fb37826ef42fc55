/*
 * Answers whether a cleaner's booster runs; a cleaner without a booster definition answers false.
 */
#include "Modules/CleaningBase/ICleaner.h"

#include "Modules/Boosters/BoosterDefinition.h"

namespace Modules::CleaningBase {

bool ICleaner::BoosterActive() const {
    const Boosters::BoosterDefinition* booster = BoosterDefinition();
    return booster && booster->Active();
}

}  // namespace Modules::CleaningBase
