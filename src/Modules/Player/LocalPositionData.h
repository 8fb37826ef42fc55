#pragma once
// One avatar position for a booster look: the look's index and the avatar's local position.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/FieldVisitor.h"

namespace Modules::Player {

struct LocalPositionData {
    int32_t _condition = 0;
    glm::vec3 _localPosition{0.0f};

    int32_t Condition() const { return _condition; }
    const glm::vec3& LocalPosition() const { return _localPosition; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_condition", _condition);
        v.Field("_localPosition", _localPosition);
    }
    bool operator==(const LocalPositionData&) const = default;
};

}  // namespace Modules::Player
