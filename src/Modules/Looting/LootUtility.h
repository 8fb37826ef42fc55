#pragma once
// Helpers over lists of loot entries.
#include <span>
#include <vector>

#include "Modules/Looting/LootEntry.h"

namespace Modules::Looting {

class LootUtility {
public:
    LootUtility() = delete;

    // One new entry per input entry, in order: same currency, floor(amount * multiplier)
    // computed in floats (7 * 1.5 gives 10), saturated at the 32-bit limits (NaN gives 0).
    static std::vector<LootEntry> GetMultipliedLootEntries(std::span<const LootEntry> entries, float multiplier);
};

}  // namespace Modules::Looting
