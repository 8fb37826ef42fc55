#pragma once
// Transform: position, rotation and scale relative to the parent, children in sibling order.
// World values (and the inverse world matrix) are cached and recomputed on demand after a change
// anywhere above.
// Conventions: Y up, +Z forward, +X right.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"

namespace engine {

namespace content {
class TreeLoader;
}
namespace physics {
struct Node;
}
class TransformAccess;
class TransformAccessArray;
namespace detail {
struct TransformJobState;
}

class Transform final : public Component {
public:
    Transform() = default;

    Transform* parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays (the default), else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name; "a/b" walks down a path.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    Transform& root();

    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    // Inline: most reads find the cache clean.
    glm::vec3 position() const { return glm::vec3(localToWorldMatrix()[3]); }
    glm::quat rotation() const {
        if (_dirty) UpdateWorld();
        return _worldRotation;
    }
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& r);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);
    glm::vec3 localEulerAngles() const;
    glm::vec3 eulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetEulerAngles(const glm::vec3& degrees);

    const glm::mat4& localToWorldMatrix() const {
        if (_dirty) UpdateWorld();
        return _world;
    }
    const glm::mat4& worldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;       // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;          // rotation and scale

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void SetForward(const glm::vec3& direction);
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);


private:
    friend class GameObject;
    friend class Engine;
    friend class content::TreeLoader;
    friend class PhysicsWorld;
    friend class TransformAccess;
    friend class TransformAccessArray;
    friend struct detail::TransformJobState;
    // Links under `parent` keeping the local pose, without activation callbacks (loading).
    void SetParentQuiet(Transform* parent);
    void Invalidate();
    // Invalidate without telling the physics world (job workers); NotifyMovedTree tells it later.
    void InvalidateQuiet();
    // This transform's own pose changed: it and everything below it are dirty.
    void Moved();
    void MovedQuiet();
    void NotifyMovedTree();
    void UpdateWorld() const;
    void DetachFromParent();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    physics::Node* _physicsNode = nullptr;  // set while the object has physics components
    uint64_t _jobStamp = 0;                 // marks the members of a job's list while it is scheduled
    mutable bool _dirty = true;
    // Every child is dirty: a move need not visit them. Cleared when a child's world is computed.
    mutable bool _childrenDirty = false;
    mutable bool _inverseValid = false;  // _worldInverse is the inverse of this _world
    mutable glm::mat4 _world{1.0f};
    mutable glm::mat4 _worldInverse{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
