#pragma once
// One row of the global happiness table: a customer's happiness in `_range` (closed, ends in
// either order) moves the global happiness by `_value` up or down; `_smile` is the bar's face
// while the global happiness lies in the range.
#include <glm/vec2.hpp>

#include "Modules/Customers/Happiness/ApplyHappinessType.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::Customers::Happiness {

struct HappinessRangeData {
    glm::vec2 _range{0.0f, 1.0f};  // happiness, 0..1
    float _value = 0.0f;           // amount of global happiness, 0..1
    ApplyHappinessType _applyType = ApplyHappinessType::Add;
    engine::Ref<engine::Sprite> _smile;

    void Fields(engine::FieldVisitor& v) {
        v.Field("_range", _range);
        v.Field("_value", _value);
        v.Field("_applyType", _applyType);
        v.Field("_smile", _smile);
    }
};

}  // namespace Modules::Customers::Happiness
