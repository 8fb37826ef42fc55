#pragma once
// An ambient visitor: created by a spawn request with its one activity state, it walks to its
// spot, does its activity, walks back to where it appeared and is destroyed there, or goes back
// to its template's pool when it came from one (Template), reset to the template's state.
//
// Choices:
//  - A walk leg (to the spot, to the next path point, home) unfinished after LegTimeout seconds of
//    game time is given up: outbound the activity turns home, homebound the visitor is destroyed
//    where it stands (one warning each). LegTimedOut tells the activity.
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/TransformDefaultData.h"
#include "Modules/VisualNpc/DestroyNpcState.h"
#include "Modules/VisualNpc/VisualNpcAnimator.h"
#include "engine/Animation/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"
#include "engine/StateMachine.h"
#include "engine/Transform.h"

namespace Modules::VisualNpc {

class ModelVisualNpc : public ::Core::MVVM::AViewModel {
public:
    static constexpr float LegTimeout = 30.0f;  // seconds of game time

    float _distanceToReact = 0.5f;  // metres
    float _defaultSpeed = 3.0f;     // metres per second
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _viewTransform;
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;

    engine::Ref<ModelVisualNpc> Template;  // the pool it returns to; none: destroyed at the end
    engine::StateMachine StateMachine;
    std::unique_ptr<VisualNpcAnimator> Animator;
    std::optional<::Core::Utils::TransformDefaultData> ViewDefaultData;
    ::Core::MVVM::ObservableData<glm::vec3> Destination{glm::vec3(0.0f)};
    ::Core::MVVM::ObservableData<float> Speed{0.0f};
    ::Core::MVVM::ObservableData<bool> IsStopped{false};

    float DistanceToReact() const { return _distanceToReact; }
    glm::vec3 Velocity() const;
    float NormalizedMagnitude() const { return glm::length(Velocity()) > 0.00001f ? 1.0f : 0.0f; }
    float DistanceToDestination();
    bool IsDestinationReached() { return DistanceToDestination() <= _distanceToReact; }
    // The current walk leg has run past LegTimeout.
    bool LegTimedOut() const { return _legTime > LegTimeout; }
    glm::vec3 SpawnPosition() const { return _spawnPosition; }
    // Counts its returns to the pool: states of an earlier life (freed at the next Init) are stale.
    uint32_t Life() const { return _life; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    // This visit's activity state, made from args. The machine keeps one state of each type for
    // the visitor's lives: a pooled visitor's earlier one is overwritten in place (it is not
    // current then: the visitor left through DestroyNpcState), so nothing of it carries over.
    template <class TState, class... Args>
    TState& Activity(Args&&... args) {
        if (TState* kept = StateMachine.template FindState<TState>()) {
            *kept = TState(std::forward<Args>(args)...);
            return *kept;
        }
        auto made = std::make_unique<TState>(std::forward<Args>(args)...);
        TState& state = *made;
        StateMachine.AddState(std::move(made));
        return state;
    }
    // Starts the visit in TState, made by Activity<TState> just before.
    template <class TState>
    void Init() {
        InitOnce();
        StateMachine.SetTransitionsEnabled(false);
        StateMachine.template SetState<TState>();
    }
    // Its departure and one state of each activity, made at its first visit, so that a later
    // visit of another activity makes nothing.
    void MakeStates();
    // Called by its pool on a copy made ahead, still asleep: makes what its first visit would
    // allocate and nothing else, so that visit allocates nothing.
    void PrepareSleeping();
    void GoDestroy();
    // Its end: back to Template's pool, reset, or destroyed without one.
    void Release();

private:
    void InitOnce();
    void Unsubscribe();
    void OnStopped(const bool& stopped);
    void OnDestination(const glm::vec3& destination);
    void OnSpeed(const float& speed);

    bool _initialized = false;
    bool _suppressFirstDestinationListenerInvocation = true;
    float _legTime = 0.0f;
    uint32_t _life = 0;
    glm::vec3 _spawnPosition{0.0f};
};

}  // namespace Modules::VisualNpc
