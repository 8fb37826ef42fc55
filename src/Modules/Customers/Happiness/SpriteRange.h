#pragma once
// A pop-up sprite for the customer happiness values in a closed range (ends in either order).
#include <glm/vec2.hpp>

#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::Customers::Happiness {

struct SpriteRange {
    glm::vec2 _range{0.0f, 1.0f};  // happiness, 0..1
    engine::Ref<engine::Sprite> _sprite;

    void Fields(engine::FieldVisitor& v) {
        v.Field("_range", _range);
        v.Field("_sprite", _sprite);
    }
};

}  // namespace Modules::Customers::Happiness
