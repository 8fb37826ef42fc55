#pragma once
// The burst of interface coins after a purchase, a single service: each coin pops out of
// `_startPoint` along an arc, waits, then flies to the target and is destroyed; the coins start
// 0.2 s, 0.1 s, 0.0667 s ... apart (game time).
#include <cstdint>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Transform.h"

namespace Modules::InAppPurchases {

class MoneyParticlesAnimation : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::SingleContainer<MoneyParticlesAnimation>& Container;

    engine::Ref<engine::Transform> _startPoint;
    float _explosionDuration = 0.2f;
    float _explosionSpread = 1.0f;
    float _explosionHeight = 1.0f;
    float _initialParticleScale = 2.0f;
    float _collectDelay = 0.6f;
    float _collectDuration = 0.35f;
    float _moveUpMultiplier = 1.0f;
    float _scaleMultiplierOnExplosion = 5.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Play(const Looting::LootableDefinition& currency, int32_t amount, engine::Transform& target);

    // The pause before coin i + 1 starts.
    static float Gap(int32_t i) { return 0.2f / static_cast<float>(i + 1); }

private:
    engine::Task<> Flight(engine::Ref<engine::GameObject> particle, int32_t amount, engine::Ref<engine::Transform> target);
    void Launch(const engine::GameObject& particle, engine::Transform& target);
};

}  // namespace Modules::InAppPurchases
