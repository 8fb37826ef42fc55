/*
 * Checks a restaurant's designer data and picks its passive-income row from the progress of its
 * prestige node. Validate turns bad content into an error that names the field and, for a table
 * row, its index. Row copes with an empty table or an absent node by itself, so a lookup does not
 * depend on Validate having run.
 */
#include "Modules/LevelsMap/CafeData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ContentError.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::LevelsMap::CafeData, "CafeData");

namespace Modules::LevelsMap {

void CafeData::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("_name", _name);
    v.Field("_icon", _icon);
    v.Field("_requiredLevel", _requiredLevel);
    v.Field("_levelIndex", _levelIndex);
    v.Field("_prestigeNode", _prestigeNode);
    v.Field("_rewardLevelNode", _rewardLevelNode);
    v.Field("_passiveIncomeLevels", _passiveIncomeLevels);
}

void CafeData::Validate(const std::filesystem::path&) {
    if (!_prestigeNode) throw engine::ContentError("", "/fields/_prestigeNode", "restaurant " + id() + " has no prestige node");
    if (_passiveIncomeLevels.empty())
        throw engine::ContentError("", "/fields/_passiveIncomeLevels", "restaurant " + id() + " has no passive-income row");
    for (size_t i = 0; i < _passiveIncomeLevels.size(); ++i) {
        const PassiveIncomeData& row = _passiveIncomeLevels[i];
        const char* fault = nullptr;
        // The finite test catches NaN, for which `<= 0` is false. Capacity is tested before the
        // minGet range that uses it.
        if (!row.currencyDefinition) fault = "no currency";
        else if (!std::isfinite(row.incomePerSecond) || row.incomePerSecond <= 0) fault = "a rate that is not above 0";
        else if (row.capacity <= 0) fault = "a capacity that is not above 0";
        else if (row.minGet < 0 || row.minGet > row.capacity) fault = "a minGet outside 0..capacity";
        if (fault)
            throw engine::ContentError("", "/fields/_passiveIncomeLevels/" + std::to_string(i),
                                       "restaurant " + id() + ", row " + std::to_string(i) + ": " + fault);
    }
}

PassiveIncomeData CafeData::Row(int32_t back) const {
    // Without this return `last` would be -1, and std::clamp is undefined when its upper bound is
    // below its lower one.
    if (_passiveIncomeLevels.empty()) return {};
    const int32_t prestige = _prestigeNode ? _prestigeNode->Progress.Value() : 0;
    const int32_t last = static_cast<int32_t>(_passiveIncomeLevels.size()) - 1;
    // With three rows and `back` 1, prestige 0 gives -1, clamped to row 0; prestige 2 gives row 1;
    // prestige 9 gives 8, clamped to row 2.
    return _passiveIncomeLevels[static_cast<size_t>(std::clamp(prestige - back, 0, last))];
}

}  // namespace Modules::LevelsMap
