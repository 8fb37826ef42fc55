#pragma once
// PoolingExt: the short forms callers use for pools, and one-shot particle effects that go back
// to their pool by themselves.
//
// PlayOneShot spawns the effect from the template's pool, places it, plays it, waits the
// template's main duration in scaled game time (read from the template, so a changed copy does
// not matter; effects finish sooner at a raised time scale) and returns it to the pool.
// - The short form starts at once and runs on its own; an error ends it (the effect is not
//   returned) and is logged as an unobserved asynchronous error.
// - The long form also sets the rotation and the local scale and returns the task; like every
//   engine task it starts when awaited or started, and an error ends it and is rethrown to its
//   awaiter.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/Pooling/PrefabPool.h"
#include "engine/ParticleSystem.h"
#include "engine/Task.h"

namespace Core::Pooling {

class PoolingExt {
public:
    template <class T>
    static T& SpawnPoolable(T& prefab) {
        return PrefabPool<T>::Instance(prefab).Spawn();
    }
    template <class T>
    static void RemovePoolable(T& prefab, T* poolable) {
        PrefabPool<T>::Instance(prefab).Remove(poolable);
    }

    static void PlayOneShot(engine::ParticleSystem& prefab, const glm::vec3& position);
    [[nodiscard]] static engine::Task<> PlayOneShot(engine::ParticleSystem& prefab, const glm::vec3& position,
                                                    const glm::quat& rotation, const glm::vec3& scale);

    PoolingExt() = delete;
};

}  // namespace Core::Pooling
