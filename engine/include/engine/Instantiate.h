#pragma once
// Instantiate copies an object tree (a template or any live object): the same component types
// with the same authored field values, references into the copied tree remapped to the copy,
// references outside it kept, active and enabled flags kept. For the copy's active components
// every Awake runs, then every OnEnable, inside the call; Start comes before their first Update.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"

namespace engine {

// Under `parent` (or in the active scene) with the original's local pose.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// Under `parent` (or in the active scene) at a world position and rotation.
GameObject& Instantiate(const GameObject& original, Transform* parent, const glm::vec3& position,
                        const glm::quat& rotation);
GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation);

// The copy's counterpart of a component of the original tree.
Component& InstantiateComponent(const Component& original, Transform* parent, const glm::vec3* position,
                                const glm::quat* rotation);

template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    return static_cast<T&>(InstantiateComponent(original, parent, nullptr, nullptr));
}
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, Transform* parent, const glm::vec3& position, const glm::quat& rotation) {
    return static_cast<T&>(InstantiateComponent(original, parent, &position, &rotation));
}
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, const glm::vec3& position, const glm::quat& rotation) {
    return static_cast<T&>(InstantiateComponent(original, nullptr, &position, &rotation));
}

// The authored state of a tree as JSON text (the content format), for dumps and debugging.
std::string DumpObject(const GameObject& object);

}  // namespace engine
