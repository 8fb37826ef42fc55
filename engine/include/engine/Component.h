#pragma once
// Component: a part of a GameObject. Passive engine components (Transform, colliders,
// renderers) derive from it directly; components with callbacks derive from Behaviour.
#include <cstdint>
#include <vector>

#include "engine/CancellationToken.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class FieldVisitor;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    // Cached at attachment: an object's transform is made with it and never replaced, and this
    // call is among the hottest of a frame.
    Transform& transform() const { return *_transform; }

    // Fires when this component is destroyed: tasks it starts end without resuming.
    CancellationToken GetCancellationTokenOnDestroy() const { return CancellationToken::OnDestroyOf(*this); }

    // Queries on the owning object (see GameObject).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    // Authored fields (loading, copying and dumps go through this one visitor).
    virtual void Fields(FieldVisitor&) {}

    bool IsBehaviour() const { return _isBehaviour; }

protected:
    Component() = default;
    bool _isBehaviour = false;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;
    bool _destroyQueued = false;
};

}  // namespace engine
