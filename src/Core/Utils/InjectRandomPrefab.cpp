/*
 * Picks a variant through Helper's generator on waking, instantiates it under its own transform
 * and then removes the component.
 */
#include "Core/Utils/InjectRandomPrefab.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/Utils/Helper.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::InjectRandomPrefab, "InjectRandomPrefab");

namespace Core::Utils {

void InjectRandomPrefab::Awake() {
    const engine::Ref<engine::GameObject> variant = Helper::GetRandomItem(variants);
    // An empty list yields an empty reference, so nothing is spawned, yet the component still
    // removes itself.
    if (const engine::GameObject* original = variant.Get()) {
        engine::GameObject& copy = engine::Instantiate(*original, &transform());
        // The quaternion takes w first, so this is the identity rotation.
        copy.transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy.transform().SetLocalScale(glm::vec3(1.0f));
    }
    engine::Engine::Current().Destroy(this);
}

}  // namespace Core::Utils
