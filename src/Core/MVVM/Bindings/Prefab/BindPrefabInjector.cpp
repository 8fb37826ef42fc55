#include "Core/MVVM/Bindings/Prefab/BindPrefabInjector.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Prefab::BindPrefabInjector, "BindPrefabInjector");

namespace Core::MVVM::Bindings::Prefab {

void BindPrefabInjector::OnValue(const engine::Ref<engine::GameObject>& value) {
    if (engine::GameObject* current = _current.Get()) gameObject().engine().Destroy(current);
    _current.Reset();
    const engine::GameObject* prefab = value.Get();
    if (!prefab) return;
    engine::GameObject& instance = engine::Instantiate(*prefab, &transform());
    engine::Transform& tf = instance.transform();
    tf.SetLocalPosition(glm::vec3(0.0f));
    tf.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    tf.SetLocalScale(glm::vec3(1.0f));
    _current = instance;
}

}  // namespace Core::MVVM::Bindings::Prefab
