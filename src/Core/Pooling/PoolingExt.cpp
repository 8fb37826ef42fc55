/*
 * Both overloads run the same coroutine, which takes an effect from the template's pool, poses and
 * plays it, waits, and hands it back. They differ in who drives the task: the short form detaches
 * it, the long form leaves starting it to the caller.
 */
#include "Core/Pooling/PoolingExt.h"

#include <optional>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Wait.h"

namespace Core::Pooling {

namespace {
struct Placement {
    glm::quat rotation;
    glm::vec3 scale;
};

// The template is held weakly: the task may start later than the call.
engine::Task<> OneShot(engine::Ref<engine::ParticleSystem> prefab, glm::vec3 position,
                       std::optional<Placement> placement) {
    engine::ParticleSystem& original = *prefab;
    PrefabPool<engine::ParticleSystem>& pool = PrefabPool<engine::ParticleSystem>::Instance(original);
    const double duration = original.main().duration;
    engine::ParticleSystem& effect = pool.Spawn();
    engine::Transform& tf = effect.transform();
    tf.SetPosition(position);
    if (placement) {
        tf.SetRotation(placement->rotation);
        tf.SetLocalScale(placement->scale);
    }
    effect.Play();
    // Held weakly across the wait: an effect destroyed meanwhile reads as null here, which Remove
    // ignores.
    const engine::Ref<engine::ParticleSystem> spawned(effect);
    co_await engine::Delay(duration, engine::TimeKind::Scaled);
    pool.Remove(spawned.Get());
}
}  // namespace

void PoolingExt::PlayOneShot(engine::ParticleSystem& prefab, const glm::vec3& position) {
    OneShot(engine::Ref<engine::ParticleSystem>(prefab), position, std::nullopt).Forget();
}

engine::Task<> PoolingExt::PlayOneShot(engine::ParticleSystem& prefab, const glm::vec3& position,
                                       const glm::quat& rotation, const glm::vec3& scale) {
    // The position is a by-value parameter and Placement holds copies, so the caller's vectors and
    // quaternion may be gone when the task starts.
    return OneShot(engine::Ref<engine::ParticleSystem>(prefab), position, Placement{rotation, scale});
}

}  // namespace Core::Pooling
