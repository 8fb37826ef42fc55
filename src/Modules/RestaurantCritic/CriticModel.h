#pragma once
// The critic: walks from its spawn point to its table, sits, creates the visit's orders and
// presents them one at a time, then stands up, walks back and is gone. Its five states run on
// the engine's state machine, once per frame after Init. A critic taken from its template's
// pool (Template set) goes back to it at its end, reset to the template's state; one made
// otherwise is destroyed.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/TransformDefaultData.h"
#include "Modules/Navigation/NavMeshAgentExtended.h"
#include "Modules/RestaurantCritic/CriticAnimator.h"
#include "Modules/RestaurantCritic/CriticCell.h"
#include "Modules/RestaurantCritic/CriticLevel.h"
#include "Modules/RestaurantCritic/CriticOrder.h"
#include "engine/Animation/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/StateMachine.h"
#include "engine/Task.h"
#include "engine/Transform.h"

namespace Modules::RestaurantCritic {

using CriticOrderPtr = std::shared_ptr<CriticOrder>;
using CriticOrderList = std::vector<CriticOrderPtr>;

// Writes a visit's orders into the critic's list by copy, so the list keeps its room and a visit
// of no more orders than an earlier one allocates nothing; notifies as SetValue does.
inline void AssignOrders(::Core::MVVM::ObservableData<CriticOrderList>& list, const CriticOrderList& orders) {
    if (list.Value() == orders) return;
    list.MutableValue() = orders;
    list.Touch();
}

class CriticModel : public ::Core::MVVM::AViewModel {
public:
    static constexpr float ReactDistance = 0.5f;

    float _defaultSpeed = 1.2f;
    float _orderDelay = 0.5f;
    float _changeOrderDuration = 1.0f;
    float _leaveDelay = 0.5f;
    float _eatingDuration = 0.5f;
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _viewTransform;

    CriticLevel Level;
    engine::StateMachine StateMachine;
    std::optional<::Core::Utils::TransformDefaultData> ViewDefaultData;
    glm::vec3 SpawnPosition{0.0f};
    std::unique_ptr<CriticAnimator> Animator;
    engine::Ref<CriticCell> CellContainer;
    // The template this critic was taken from the pool of; none for a plain copy.
    engine::Ref<CriticModel> Template;

    ::Core::MVVM::ObservableData<glm::vec3> Destination{glm::vec3(0.0f)};
    ::Core::MVVM::ObservableData<bool> IsAgentEnabled{true};
    ::Core::MVVM::ObservableData<bool> CanGetProducts{false};
    ::Core::MVVM::ObservableData<float> Speed{0.0f};
    ::Core::MVVM::ObservableData<float> ServiceTime{0.0f};
    ::Core::MVVM::ObservableData<float> LastServiceTime{0.0f};
    ::Core::MVVM::ObservableData<CriticOrderList> AllOrders;
    ::Core::MVVM::ObservableData<CriticOrderPtr> CurrentOrder;
    ::Core::MVVM::ObservableData<int32_t> CompletedOrdersCount{0};
    ::Core::MVVM::ObservableCommand<> LeavingStarted;
    ::Core::MVVM::ObservableCommand<> LeavingCompleted;
    ::Core::MVVM::ObservableCommand<> OrderCompleted;
    ::Core::MVVM::ObservableCommand<> CameraOneShot;

    engine::Sprite* Icon() const { return _icon.Get(); }
    float OrderDelay() const { return _orderDelay; }
    float ChangeOrderDuration() const { return _changeOrderDuration; }
    float LeaveDelay() const { return _leaveDelay; }
    float EatingDuration() const { return _eatingDuration; }
    engine::Transform* ViewTransform() const { return _viewTransform.Get(); }

    glm::vec3 Velocity() const;
    float NormalizedMagnitude() const;
    bool IsDestinationReached();

    void Init(CriticCell& table, const CriticLevel& level);
    void InitCell(CriticCell& table);
    void DetachCellUnit();
    // The end of the visit: back to the template's pool, reset, or destroyed without one.
    void Release();
    // After `delay` seconds of game time, CameraOneShot; ends with the critic.
    void PlayCameraState(float delay);
    // The running order, the one being served: AllOrders at CompletedOrdersCount, clamped.
    CriticOrderPtr ServedOrder() const;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> CameraStateAfter(float delay);
    void OnSpeed(const float& value);
    void OnDestination(const glm::vec3& value);
    void OnAgentEnabled(const bool& value);

    void ResetToTemplate(const CriticModel& templ);

    std::unique_ptr<Navigation::NavMeshAgentExtended> _agent;
    bool _initialized = false;
    uint32_t _visit = 0;  // a camera cue of an earlier visit does not fire in a later one
};

}  // namespace Modules::RestaurantCritic
