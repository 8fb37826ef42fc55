#pragma once
// One kind of helper: its template, the ranges its capacity (both ends possible) and speed
// figure are drawn from, and the full scales of the window's bars.
#include <cstdint>
#include <string>

#include "Core/Utils/FloatRange.h"
#include "Core/Utils/IntRange.h"
#include "Modules/HelperPlayer/HelperPlayerData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::HelperPlayer {

struct HelperPlayerSettings {
    engine::Ref<HelperPlayerModel> prefab;
    ::Core::Utils::IntRange _randomCapacity{2, 10};   // weight units, both ends possible
    ::Core::Utils::FloatRange _randomSpeed{2, 5};     // speed figure, rounded down when drawn
    int32_t _uiMaxCapacity = 10;
    int32_t _uiMaxSpeed = 10;

    void Fields(engine::FieldVisitor& v);

    const ::Core::Utils::IntRange& RandomCapacity() const { return _randomCapacity; }
    const ::Core::Utils::FloatRange& RandomSpeed() const { return _randomSpeed; }
    int32_t MaxCapacity() const { return _randomCapacity.max; }
    float MaxSpeed() const { return _randomSpeed.max; }
    int32_t UIMaxCapacity() const { return _uiMaxCapacity; }
    int32_t UIMaxSpeed() const { return _uiMaxSpeed; }

    HelperPlayerData ConvertToData(std::string nickname) const;
};

}  // namespace Modules::HelperPlayer
