#include "Core/MVVM/Bindings/Particles/OneShotBurst.h"

#include "Core/Pooling/PoolingExt.h"
#include "engine/Transform.h"

namespace Core::MVVM::Bindings::Particles {

void PlayBurst(const engine::Ref<engine::ParticleSystem>& fx, const engine::Component& at) {
    engine::ParticleSystem* prefab = fx.Get();
    if (!prefab) return;
    const engine::Transform& tf = at.transform();
    Pooling::PoolingExt::PlayOneShot(*prefab, tf.position(), tf.rotation(), tf.lossyScale()).Forget();
}

}  // namespace Core::MVVM::Bindings::Particles
