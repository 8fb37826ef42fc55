/*
 * Polls the engine's input on every update and asks the engine to destroy the component's own
 * object when something is held.
 */
#include "Core/Utils/DestroyOnAnyKey.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::DestroyOnAnyKey, "DestroyOnAnyKey");

namespace Core::Utils {

void DestroyOnAnyKey::Update() {
    engine::Engine& e = engine::Engine::Current();
    if (e.input().anyKey()) e.Destroy(&gameObject());
}

}  // namespace Core::Utils
