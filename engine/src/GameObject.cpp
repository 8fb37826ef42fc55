/*
 * Builds a game object around its Transform, attaches further components and reports state changes
 * to the engine. The object owns its components, while they hold plain pointers back to it and to
 * its Transform.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : _engine(&engine) {
    _name = std::move(name);
    auto t = std::make_unique<Transform>();
    t->_gameObject = this;
    t->_transform = t.get();
    t->setName(_name);
    _transform = t.get();
    _components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go first, last added first, while the object itself still exists.
    while (!_components.empty()) _components.pop_back();
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._gameObject = this;
    c._transform = _transform;
    if (c.name().empty()) c.setName(_name);
    _components.push_back(std::move(component));
    // The engine is told only once the component has its owner, transform and name and is stored.
    _engine->OnComponentAdded(c);
    return c;
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value || _destroyed) return;
    _activeSelf = value;
    _engine->OnActiveChanged(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // The flag changes either way; only the engine call needs a live component.
    if (IsAlive()) gameObject().engine().OnEnabledChanged(*this);
}

Component::~Component() = default;

void Scene::AddRoot(GameObject* go) { _roots.push_back(go); }

void Scene::RemoveRoot(GameObject* go) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it)
        if (*it == go) {
            _roots.erase(it);
            return;
        }
}

}  // namespace engine
