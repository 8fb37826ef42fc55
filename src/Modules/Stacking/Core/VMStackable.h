#pragma once
// One pooled item. It moves between containers by flights on its own tween queue, reused for
// every flight. An item has at most one flight: starting another one, or returning the item to
// its pool, ends the running one at once and settles it with its receiver (a batch counts the
// item as arrived, a stack drops it from its in-flight weight). A flight whose receiver died
// returns the item to its pool. Flight targets are world points.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/GradientPalette.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/StackableUpgradeType.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Stacking::Core {

class VMStack;
class VMStackableBatchMulti;

class VMStackable : public ::Core::MVVM::AViewModel {
public:
    static constexpr float FlightDuration = ::Core::EZTween::EZQueue::DefaultDuration;

    float height = 0.5f;
    int32_t cost1 = 0;
    int32_t cost2 = 0;
    int32_t cost3 = 0;
    int32_t cost4 = 0;
    engine::Ref<::Core::Utils::GradientPalette> palette;

    engine::Ref<StackableDefinition> Definition;
    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<bool> IsFold{false};
    ::Core::MVVM::ObservableData<float> Upgrade1{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade2{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade3{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade4{0.0f};
    ::Core::MVVM::ObservableData<int32_t> Skin{0};
    float SpeedMultiplier = 1;

    VMStackable();
    ~VMStackable() override;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnDisable() override;
    void OnDestroy() override;

    float Weight() const;

    void Build(StackableDefinition* definition);
    void Clear();
    void Init(const engine::Transform& spawnPoint);
    bool UpgradeDone(StackableUpgradeType upgradeType) const;
    bool Process(StackableUpgradeType upgradeType, float duration);
    int32_t TotalCost() const;

    // Flies to a transform, following it, scaling to its world scale; the caller keeps the item.
    void Tween(engine::Transform& targetPoint);
    // Flies to a world point, shrinking, then returns to the pool.
    void TweenRemove(glm::vec3 posTo, bool vibrate);
    void Remove();

    // Flights of the containers (they count the item before calling).
    void FlyToStack(VMStack& stack);
    void FlyToBatch(VMStackableBatchMulti& batch, glm::vec3 place, glm::vec3 eulerTo);
    // Ends a running flight at once, settling it with its receiver; nothing without one.
    void EndFlight();
    bool IsFlying() const { return _kind != FlightKind::None; }
    // The receiver of the running flight, or none.
    VMStack* FlightStack() const { return _kind == FlightKind::Stack ? _stack.Get() : nullptr; }
    VMStackableBatchMulti* FlightBatch() const { return _kind == FlightKind::Batch ? _batch.Get() : nullptr; }

private:
    enum class FlightKind : uint8_t { None, Stack, Batch, Point, Remove };

    ::Core::MVVM::ObservableData<float>* Channel(StackableUpgradeType type);
    const ::Core::MVVM::ObservableData<float>* Channel(StackableUpgradeType type) const;
    void StartFlight(FlightKind kind);
    void Step(float linear);
    void Land();
    glm::vec3 ToParentSpace(glm::vec3 world);

    std::shared_ptr<::Core::EZTween::EZQueue> _queue;
    ::Core::EZTween::EZAction _stepAction;
    ::Core::EZTween::EZAction _landAction;
    FlightKind _kind = FlightKind::None;
    engine::Ref<VMStack> _stack;
    engine::Ref<VMStackableBatchMulti> _batch;
    engine::Ref<engine::Transform> _target;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _startScale{1.0f};
    glm::vec3 _startEuler{0.0f};
    glm::quat _startRotation{1, 0, 0, 0};
    glm::vec3 _targetPosition{0.0f};
    glm::vec3 _targetEuler{0.0f};
    float _flightWeight = 0;
    bool _vibrate = false;
};

}  // namespace Modules::Stacking::Core
