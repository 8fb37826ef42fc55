/*
 * Exposes the tunable fields of one helper kind and rolls a concrete offer from them, drawing
 * capacity and speed anew on each ConvertToData call.
 */
#include "Modules/HelperPlayer/HelperPlayerSettings.h"

#include <cmath>

#include "Core/Utils/RandomUtils.h"
#include "Modules/HelperPlayer/HelperPlayerModel.h"

namespace Modules::HelperPlayer {

void HelperPlayerSettings::Fields(engine::FieldVisitor& v) {
    v.Field("prefab", prefab);
    v.Field("_randomCapacity", _randomCapacity);
    v.Field("_randomSpeed", _randomSpeed);
    v.Field("_uiMaxCapacity", _uiMaxCapacity);
    v.Field("_uiMaxSpeed", _uiMaxSpeed);
}

HelperPlayerData HelperPlayerSettings::ConvertToData(std::string nickname) const {
    const int32_t capacity = ::Core::Utils::RandomUtils::RandomInt(glm::ivec2(_randomCapacity.min, _randomCapacity.max));
    // Flooring gives a whole figure: a draw of 4.7 becomes 4, so the range's upper end 5 appears
    // only when drawn exactly.
    const float speed = std::floor(::Core::Utils::RandomUtils::RandomFloat(_randomSpeed.min, _randomSpeed.max));
    return HelperPlayerData(prefab, std::move(nickname), capacity, _uiMaxCapacity, speed,
                            static_cast<float>(_uiMaxSpeed));
}

}  // namespace Modules::HelperPlayer
