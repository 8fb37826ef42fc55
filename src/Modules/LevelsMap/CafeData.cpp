#include "Modules/LevelsMap/CafeData.h"

#include <algorithm>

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

PassiveIncomeData CafeData::Row(int32_t back) const {
    if (_passiveIncomeLevels.empty()) return {};
    const int32_t prestige = _prestigeNode ? _prestigeNode->Progress.Value() : 0;
    const int32_t last = static_cast<int32_t>(_passiveIncomeLevels.size()) - 1;
    return _passiveIncomeLevels[static_cast<size_t>(std::clamp(prestige - back, 0, last))];
}

}  // namespace Modules::LevelsMap
