#pragma once
// BezierKnot: one knot of a cubic Bézier spline. The tangents are offsets from the knot's
// position in the knot's own frame (turned by `rotation`): the curve leaves the knot towards
// position + rotation * tangentOut and arrives from position + rotation * tangentIn. The
// knot's up axis (rotation * Y) is the spline's up vector there.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class FieldVisitor;

struct BezierKnot {
    glm::vec3 position{0.0f};
    glm::vec3 tangentIn{0.0f};
    glm::vec3 tangentOut{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Fields(FieldVisitor& v);
};

}  // namespace engine
