#include "Modules/Looting/LootUtility.h"

#include <cmath>

#include "engine/MathUtil.h"

namespace Modules::Looting {

std::vector<LootEntry> LootUtility::GetMultipliedLootEntries(std::span<const LootEntry> entries, float multiplier) {
    std::vector<LootEntry> out;
    out.reserve(entries.size());
    for (const LootEntry& e : entries) {
        const float product = static_cast<float>(e.amount) * multiplier;
        // Saturated like the balances: a huge multiplier must not wrap a reward negative.
        out.emplace_back(e.type, static_cast<int32_t>(engine::Mathf::SaturatingToInt(std::floor(product))));
    }
    return out;
}

}  // namespace Modules::Looting
