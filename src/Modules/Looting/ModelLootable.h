#pragma once
// One coin: a pooled instance of its currency's `prefab`. A coin is in its pool, flying into place
// (a drop or a stack's append; not pickable), lying in the world (a member of the coin set,
// pickable), or flying to a looter and then back to its pool. Every flight runs on the coin's own
// tween queue, reused; starting a flight ends the running one (a stack's collect clears the
// append tween so), and going back to the pool ends it too.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/AViewModel.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Looting {

class LootableDefinition;
class LooterComponent;

class ModelLootable : public Core::MVVM::AViewModel {
public:
    // The coins lying in the world, available for pick-up.
    static Core::DependencyManagement::EntitySet<ModelLootable>& Set();

    ModelLootable();
    ~ModelLootable() override;

    LootableDefinition* Definition() const { return _definition.Get(); }

    void OnDisable() override;
    void OnDestroy() override;

    // Fresh from the pool: its currency, scale 1, no rotation.
    void Init(LootableDefinition* definition);
    // Picked up when the looter stands nearer than its loot distance (horizontally).
    void Tick(LooterComponent& looter);
    // Leaves the set and flies to `target`, then back to the pool.
    void Remove(engine::Transform& target, bool vibrate);

    // The flights (LootableDefinition starts them).
    void FlyDrop(glm::vec3 from, glm::vec3 to);
    void FlyTo(glm::vec3 from, engine::Transform& target, bool vibrate);
    void FlyInto(glm::vec3 from, glm::vec3 to, glm::vec3 eulerFrom, glm::vec3 eulerTo, float duration);
    // Ends a running flight where the coin is; nothing without one.
    void EndFlight();
    bool IsFlying() const { return _kind != FlightKind::None; }
    // Back to its pool (out of the set, flight ended).
    void ReturnToPool();

private:
    enum class FlightKind : uint8_t { None, Drop, To, Into };

    void StartFlight(FlightKind kind);
    void StepFirst(float t);
    void StepSecond(float t);
    void Land();

    engine::Ref<LootableDefinition> _definition;
    std::shared_ptr<Core::EZTween::EZQueue> _queue;
    Core::EZTween::EZAction _firstAction;
    Core::EZTween::EZAction _secondAction;
    Core::EZTween::EZAction _landAction;
    FlightKind _kind = FlightKind::None;
    engine::Ref<engine::Transform> _target;
    glm::vec3 _from{0.0f};
    glm::vec3 _middle{0.0f};
    glm::vec3 _to{0.0f};
    glm::vec3 _eulerFrom{0.0f};
    glm::vec3 _eulerTo{0.0f};
    glm::quat _rotFrom{1, 0, 0, 0};
    glm::quat _rotMiddle{1, 0, 0, 0};
    glm::quat _rotTo{1, 0, 0, 0};
    glm::vec3 _restPosition{0.0f};  // where it lies (a lying coin never moves)
    float _scaleFrom = 1;
    bool _vibrate = false;
};

}  // namespace Modules::Looting
