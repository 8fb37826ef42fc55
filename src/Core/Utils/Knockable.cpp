/*
 * Turns the first contact into a physics impulse and a delayed destruction, then removes the
 * component while the object flies on.
 */
#include "Core/Utils/Knockable.h"

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::Knockable, "Knockable");

namespace Core::Utils {

namespace {
engine::Task<> DestroyLater(engine::Ref<engine::GameObject> target, float seconds) {
    co_await engine::Delay(seconds, engine::TimeKind::Scaled);
    // The object may be gone after the wait, so the reference is resolved again here.
    if (engine::GameObject* go = target.Get()) engine::Engine::Current().Destroy(go);
}
}  // namespace

void Knockable::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& go = gameObject();
    engine::Rigidbody* body = go.GetComponent<engine::Rigidbody>();
    if (!body) body = &go.AddComponent<engine::Rigidbody>();
    const glm::vec3 velocity = collision.rigidbody ? collision.rigidbody->velocity() : glm::vec3(0.0f);
    // A body moving at (3, 0, 0) gives an impulse of (3, 1, 0).
    body->AddForce(velocity + glm::vec3(0.0f, 1.0f, 0.0f), engine::ForceMode::Impulse);
    // The wait is tied to the object, not to this component, which is destroyed on the next line.
    DestroyLater(engine::Ref<engine::GameObject>(&go), destroyDelay).Forget(engine::CancellationToken::OnDestroyOf(go));
    engine::Engine::Current().Destroy(this);
}

}  // namespace Core::Utils
