#pragma once
// One row of ambient-visitor tuning: the most visitors at full happiness (also the maximum the
// guest counter shows), the fewest at any happiness, and the seconds between two spawn attempts
// (game time, both ends possible).
#include <cstdint>

#include "Core/Utils/FloatRange.h"
#include "engine/FieldVisitor.h"

namespace Modules::VisualNpc {

struct SpawnNpcSettings {
    int32_t _maxCount = 8;
    int32_t _minCount = 1;
    ::Core::Utils::FloatRange _randomDelay{4, 8};

    int32_t MaxCount() const { return _maxCount; }
    int32_t MinCount() const { return _minCount; }
    const ::Core::Utils::FloatRange& DelayFork() const { return _randomDelay; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_maxCount", _maxCount);
        v.Field("_minCount", _minCount);
        v.Field("_randomDelay", _randomDelay);
    }
    bool operator==(const SpawnNpcSettings&) const = default;
};

}  // namespace Modules::VisualNpc
