/*
 * Keeps a tree of positions, rotations and scales in parent space and works out world values
 * lazily. Setters store local values and call Moved(), which marks the node and its descendants
 * dirty and queues physics nodes; UpdateWorld() recomputes on reading, bringing the parent up to
 * date first. _dirty says a node's own cache is stale, _childrenDirty that its children are
 * already marked, so repeated moves stay cheap. Reparenting also keeps the scene's root list in
 * step with _parent.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cstring>

#include <glm/gtx/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Scene.h"

namespace engine {

namespace physics {
void OnTransformMoved(Node& node);  // PhysicsWorld.cpp: queues the node for the next sync
}

namespace {
// Bit for bit: a write of the value a transform already holds changes nothing below it, while
// one of a zero's other sign (equal by ==) still goes through.
template <class T>
bool Same(const T& a, const T& b) {
    // A NaN matches its own bits too, so storing it again is skipped, which == would not do.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent) {
        if (Scene* s = gameObject().scene()) {
            const auto& roots = s->GetRootGameObjects();
            for (size_t i = 0; i < roots.size(); ++i)
                if (roots[i] == &gameObject()) return static_cast<int>(i);
        }
        return 0;
    }
    const auto& c = _parent->_children;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& c = _parent->_children;
    // Erasing first shortens the list, so the clamp allows one past the last remaining sibling: of
    // 4 children 3 remain, and an index of 3 or more appends. SetAsLastSibling() relies on that
    // clamp.
    c.erase(std::find(c.begin(), c.end(), this));
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Matches direct children one path segment at a time. For "arm/hand", if the first child named
// "arm" has no "hand", the next "arm" is tried.
Transform* Transform::Find(std::string_view name) const {
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (Transform* child : _children) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The walk starts at this, so a transform counts as its own child; SetParent() uses that to refuse
// self-parenting.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// Leaves the scene's root list alone, so a caller that ends up without a parent must add the
// object there itself.
void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& c = _parent->_children;
    c.erase(std::find(c.begin(), c.end(), this));
    _parent = nullptr;
    Invalidate();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Warning("SetParent: an object cannot become a child of itself or of its descendants.", this);
        return;
    }
    GameObject& go = gameObject();
    // Read before the links change: afterwards these would combine the old local values with the
    // new parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    if (_parent)
        DetachFromParent();
    else if (go._scene)
        go._scene->RemoveRoot(&go);

    _parent = parent;
    Scene* scene = go._scene;
    if (parent) {
        parent->_children.push_back(this);
        scene = parent->gameObject()._scene;
    }
    // The whole subtree takes the new parent's scene, or keeps its root's scene if there is no
    // parent. The lambda cannot name itself, so it is passed to itself.
    auto assign = [scene](auto& self, GameObject& g) -> void {
        g._scene = scene;
        for (Transform* child : g._transform->_children) self(self, child->gameObject());
    };
    assign(assign, go);
    if (!parent && scene) scene->AddRoot(&go);

    if (worldPositionStays) {
        if (parent) {
            // Undoes the product in lossyScale(): a world scale of 6 under a parent scale of 2
            // gives a local 3. A zero parent axis gives 0 instead of a division by zero.
            const glm::vec3 ps = parent->lossyScale();
            _localScale = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                    ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            _localScale = worldScale;
        }
        Invalidate();
        SetPositionAndRotation(worldPos, worldRot);
    }
    // Needed even when the local values stayed the same, since the parent differs. The new parent
    // may also have _childrenDirty set, which promises that this node is dirty.
    Invalidate();
    go.engine().OnActiveChanged(go);
}

// Keeps the local values, so the object may jump in the world. There is no cycle check here: the
// caller must not pass this transform or one of its descendants.
void Transform::SetParentQuiet(Transform* parent) {
    GameObject& go = gameObject();
    if (_parent)
        DetachFromParent();
    else if (go._scene)
        go._scene->RemoveRoot(&go);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        go._scene = parent->gameObject()._scene;
    } else if (go._scene) {
        go._scene->AddRoot(&go);
    }
    Invalidate();
}

void Transform::Invalidate() {
    // A dirty node's descendants are dirty too, so the walk stops there.
    if (!_dirty) Moved();
}

// Unlike Invalidate(), this runs for a node that is already dirty, so each changed local value is
// reported to physics.
void Transform::Moved() {
    _dirty = true;
    if (_physicsNode) physics::OnTransformMoved(*_physicsNode);
    if (_childrenDirty) return;
    for (Transform* child : _children) child->Invalidate();
    _childrenDirty = true;
}

// The quiet pair sets the same flags without telling physics. A later Invalidate() stops at nodes
// left dirty this way, so NotifyMovedTree() ignores the flags and visits the whole subtree.
void Transform::InvalidateQuiet() {
    if (!_dirty) MovedQuiet();
}

void Transform::MovedQuiet() {
    _dirty = true;
    if (_childrenDirty) return;
    for (Transform* child : _children) child->InvalidateQuiet();
    _childrenDirty = true;
}

void Transform::NotifyMovedTree() {
    if (_physicsNode) physics::OnTransformMoved(*_physicsNode);
    for (Transform* child : _children) child->NotifyMovedTree();
}

void Transform::UpdateWorld() const {
    if (!_dirty) return;
    // translate * rotate * scale written out: the same values without the products by 0 and 1
    // (+ 0 turns a negative zero in the position positive, as those sums did).
    glm::mat4 local = glm::mat4_cast(_localRotation);
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = glm::vec4(_localPosition + 0.0f, 1.0f);
    // Once this node is clean, the parent may no longer claim that all its children are dirty, or
    // its next move would skip this one.
    if (_parent) {
        // Must come before the next line, which reads the parent's cached rotation directly and
        // relies on this call having refreshed it.
        _world = _parent->localToWorldMatrix() * local;
        _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
        // Job workers find this false (see TransformAccessArray::ScheduleRaw): no shared write.
        if (_parent->_childrenDirty) _parent->_childrenDirty = false;
    } else {
        _world = local;
        _worldRotation = _localRotation;
    }
    _inverseValid = false;
    _dirty = false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    if (Same(p, _localPosition)) return;
    _localPosition = p;
    Moved();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    const glm::quat q = glm::normalize(r);
    if (Same(q, _localRotation)) return;
    _localRotation = q;
    Moved();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    if (Same(s, _localScale)) return;
    _localScale = s;
    Moved();
}
// Sets both with one Moved(), so the subtree is walked and physics told once.
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    const glm::quat q = glm::normalize(r);
    if (Same(p, _localPosition) && Same(q, _localRotation)) return;
    _localPosition = p;
    _localRotation = q;
    Moved();
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    UpdateWorld();
    if (!_inverseValid) {
        _worldInverse = glm::inverse(_world);
        _inverseValid = true;
    }
    return _worldInverse;
}

// Multiplies axis by axis and ignores rotation, so under a rotated, unevenly scaled parent it only
// approximates the matrix.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent) s *= t->_localScale;
    return s;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(_parent ? glm::vec3(_parent->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}
void Transform::SetRotation(const glm::quat& r) {
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * r : r);
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    if (!_parent) {
        SetLocalPositionAndRotation(p, r);
        return;
    }
    SetLocalPositionAndRotation(glm::vec3(_parent->worldToLocalMatrix() * glm::vec4(p, 1.0f)),
                                glm::inverse(_parent->rotation()) * r);
}

glm::vec3 Transform::localEulerAngles() const { return Mathf::EulerAngles(_localRotation); }
glm::vec3 Transform::eulerAngles() const { return Mathf::EulerAngles(rotation()); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(Mathf::Euler(d)); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Mathf::Euler(d)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Turns by the rotation only, so length is kept; TransformVector() uses the matrix with w = 0,
// which drops the translation but keeps the scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::SetForward(const glm::vec3& direction) { SetRotation(Mathf::LookRotation(direction)); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(Mathf::LookRotation(dir, worldUp));
}
void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}
void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat q = Mathf::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(_localRotation * q);
}

}  // namespace engine
