#pragma once
// A snapshot of a placement's local pose, taken when the record is made, to put it back later.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace Core::Utils {

struct TransformDefaultData {
    engine::Ref<engine::Transform> Transform;
    glm::vec3 LocalPosition{0.0f};
    glm::quat LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    explicit TransformDefaultData(engine::Transform& transform)
        : Transform(&transform), LocalPosition(transform.localPosition()), LocalRotation(transform.localRotation()) {}
};

}  // namespace Core::Utils
