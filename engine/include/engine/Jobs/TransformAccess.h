#pragma once
// TransformAccess: what a transform job may read and write of one transform, from a worker
// thread. Writes do not tell the physics world at once (it lives on the main thread): the job's
// completion does, for every transform of its list.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

class TransformAccess {
public:
    explicit TransformAccess(Transform* transform) : _transform(transform) {}

    bool isValid() const { return _transform != nullptr; }
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 localPosition() const;
    glm::quat localRotation() const;
    glm::vec3 localScale() const;

    void SetPosition(const glm::vec3& value);
    void SetRotation(const glm::quat& value);
    void SetLocalPosition(const glm::vec3& value);
    void SetLocalRotation(const glm::quat& value);

private:
    Transform* _transform;
};

}  // namespace engine
