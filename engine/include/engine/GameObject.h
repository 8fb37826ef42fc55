#pragma once
// GameObject: a node of the scene tree with its Transform (always the first component), its
// components in order, an own active flag and the derived active-in-hierarchy.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
class Engine;
namespace content {
class TreeLoader;
}

class GameObject final : public Object {
public:
    ~GameObject() override;

    Transform& transform() const { return *_transform; }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    int layer = 0;
    std::string tag = "Untagged";
    // Its colliders are part of the scene's baked navigation mesh (walkable tops, obstacles).
    bool navigationStatic = false;
    Scene* scene() const { return _scene; }
    // Kept across scene loads (set through SceneManager::DontDestroyOnLoad).
    bool survivesSceneLoads() const { return _survivesLoads; }
    // Part of a template: never active in the hierarchy, only copied.
    bool isTemplate() const { return _template; }
    Engine& engine() const { return *_engine; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must be a component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        PrepareComponent(*component);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    // Takes a component made elsewhere (the content registry); PrepareComponent must have run.
    Component& AttachComponent(std::unique_ptr<Component> component);

    // The first component that is (or derives from, or implements) T.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (Transform* t = _transform; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (auto* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // This object, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* c = GetComponent<T>()) return c;
        for (Transform* child : _transform->children())
            if (auto* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents(out);
        for (Transform* child : _transform->children())
            child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Engine;
    friend class SceneManager;
    friend class Transform;
    friend class content::TreeLoader;
    GameObject(Engine& engine, std::string name);

    template <class T>
    static T* Cast(Component* c) {
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    Engine* _engine;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _survivesLoads = false;
    bool _template = false;
    bool _destroyQueued = false;
    bool _destroyed = false;  // callbacks of its destruction have run
    int32_t _slot = -1;       // index in the engine's object table
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
