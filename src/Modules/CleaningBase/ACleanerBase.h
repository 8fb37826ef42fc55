/*
 * Assembles a robot in two stages: the engine fills the serialized fields, then Init builds the
 * agent wrapper, the path and the states. Until Init has run, Update does nothing. Afterwards the
 * state machine runs each frame, choosing its state from the manual flag and the booster. States
 * reach the robot through ICleaner, whose observables are the very objects that bindings see.
 * OnDestroy takes apart what Init connected.
 */
#pragma once
// The generic cleaner robot of a cleaning area: rests at its parking spot (its offer zone shown),
// cleans along the area's paths while its booster runs, or is carried by the player, who cleans
// by hand. A state machine over the three states drives it once per frame after Init, which the
// area calls when it wakes. TCleaner is the concrete robot (registered as the single TCleaner),
// TTrigger its offer zone.
//
// A robot destroyed while the player carries it gives the player's walking cap and holding flag
// back.
#include <memory>
#include <optional>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/CleaningBase/ICleaner.h"
#include "Modules/CleaningBase/IServiceCleaning.h"
#include "Modules/CleaningBase/NodePointsPath.h"
#include "Modules/CleaningBase/States/AwaitingState.h"
#include "Modules/CleaningBase/States/CleaningState.h"
#include "Modules/CleaningBase/States/ManualCleaningState.h"
#include "Modules/Navigation/NavMeshAgentExtended.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/StateMachine.h"
#include "engine/Transform.h"

namespace Modules::CleaningBase {

// TCleaner has to derive from this template instantiated with itself: the static_casts to TCleaner
// are not checked at run time.
template <class TCleaner, class TTrigger>
class ACleanerBase : public Core::MVVM::AViewModel, public ICleaner {
public:
    static Core::DependencyManagement::SingleContainer<TCleaner>& Container() {
        return Core::DependencyManagement::ZelLocator::Single<TCleaner>();
    }

    float _defaultSpeed = 1.5f;
    engine::Ref<Boosters::BoosterDefinition> _boosterDefinition;
    glm::vec3 _rotationOnAwait{0.0f};
    float _lerpSpeed = 5.0f;
    float _moveToParkingDelay = 1.0f;
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<TTrigger> _offerTrigger;

    engine::StateMachine StateMachine;

    // ICleaner
    glm::vec3 DefaultPosition() const override { return _defaultPosition; }
    glm::vec3 RotationOnAwait() const override { return _rotationOnAwait; }
    // Agent and Path dereference pointers that Init fills, so neither may be called before it;
    // IsInitialized tells whether it has run.
    Navigation::NavMeshAgentExtended& Agent() override { return *_agent; }
    NodePointsPath& Path() override { return *_path; }
    Boosters::BoosterDefinition* BoosterDefinition() const override { return _boosterDefinition.Get(); }
    // The flags are handed out as mutable references, so whoever holds an ICleaner can write them.
    // A write to the manual flag steers the state machine.
    Core::MVVM::ObservableData<bool>& IsCleaning() override { return _isCleaning; }
    Core::MVVM::ObservableData<bool>& IsManualCleaning() override { return _isManualCleaning; }
    Core::MVVM::ObservableData<bool>& IsTriggerEnabled() override { return _isTriggerEnabled; }
    Core::MVVM::ObservableCommand<>& ManualCleaningStarted() override { return _manualCleaningStarted; }
    Core::MVVM::ObservableCommand<>& ManualCleaningCompleted() override { return _manualCleaningCompleted; }
    engine::Transform& Tf() override { return AViewModel::Tf(); }

    float DefaultSpeed() const { return _defaultSpeed; }
    float LerpSpeed() const { return _lerpSpeed; }
    float MoveToParkingDelay() const { return _moveToParkingDelay; }
    bool IsInitialized() const { return _agent != nullptr; }
    IServiceCleaning* Service() const { return _service.Get(); }

    // Meant to run once per robot: a second call would add the listener and the states again.
    // _navMeshAgent has to be set beforehand, since it is dereferenced here.
    void Init(const std::vector<engine::Ref<ProgressionPointsPath>>& paths, IServiceCleaning& service) override {
        // Attached here and not on waking, so the container does not offer a robot that its area
        // has not yet set up.
        Container().Attach(static_cast<TCleaner*>(this));
        _service = engine::Ref<IServiceCleaning>(&service);
        // The parking position is wherever the robot stands at this moment, so Init has to come
        // before anything moves it.
        _defaultPosition = transform().position();
        _agent = std::make_unique<Navigation::NavMeshAgentExtended>(*_navMeshAgent, 0.5f);
        _agent->Speed.SetValue(_defaultSpeed);
        // Connected before the first state is set, so that a change this state makes to the flag
        // reaches the offer zone.
        _isTriggerEnabled.template AddListener<&ACleanerBase::OnTriggerEnabled>(this);
        _path = std::make_unique<NodePointsPath>(paths);
        StateMachine.AddStates(
            std::make_unique<States::AwaitingState>(*this, service, _rotationOnAwait, _lerpSpeed),
            std::make_unique<States::CleaningState>(*this, service),
            std::make_unique<States::ManualCleaningState>(*this, service, _moveToParkingDelay, *this));
        engine::Ref<ACleanerBase> self(this);
        // Taking the robot in hand can interrupt rest and booster cleaning alike, so this is not
        // tied to a source state.
        StateMachine.AddAnyTransition<States::ManualCleaningState>([self] { return self->_isManualCleaning.Value(); });
        // This condition and the next are exact opposites, so one reading of the booster cannot
        // call for both states.
        StateMachine.AddTransition<States::AwaitingState, States::CleaningState>([self] { return self->BoosterActive(); });
        StateMachine.AddTransition<States::CleaningState, States::AwaitingState>([self] { return !self->BoosterActive(); });
        // Letting go leads to rest first, even with the booster running; the transition from rest
        // to cleaning then takes over.
        StateMachine.AddTransition<States::ManualCleaningState, States::AwaitingState>(
            [self] { return !self->_isManualCleaning.Value(); });
        // Needs the states registered above.
        StateMachine.SetState<States::AwaitingState>();
        // Comes last, so a derived robot finds its agent, path and first state ready.
        OnInit();
    }

    void Update() override {
        // _agent doubles as the mark of a finished Init.
        if (!_agent) return;
        StateMachine.Run();
        // Runs after the state machine, so a derived robot sees the state's work of this frame.
        OnUpdate();
    }

    void OnDestroy() override {
        if (_agent) {
            // Done first, while the agent and the states are still usable. A robot that never had
            // Init has no such state to ask for, hence the guard.
            StateMachine.GetState<States::ManualCleaningState>().ReleasePlayer();
            _isTriggerEnabled.template RemoveListener<&ACleanerBase::OnTriggerEnabled>(this);
            _agent->Dispose();
            // Called just for a robot that had Init, and after its agent is disposed, so overrides
            // should not rely on the agent.
            OnDestroyOverride();
        }
        Container().Detach(static_cast<TCleaner*>(this));
    }

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_defaultSpeed", _defaultSpeed);
        v.Field("_boosterDefinition", _boosterDefinition);
        v.Field("_rotationOnAwait", _rotationOnAwait);
        v.Field("_lerpSpeed", _lerpSpeed);
        v.Field("_moveToParkingDelay", _moveToParkingDelay);
        v.Field("_navMeshAgent", _navMeshAgent);
        v.Field("_offerTrigger", _offerTrigger);
    }

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("IsCleaning", _isCleaning);
        v.Property("IsManualCleaning", _isManualCleaning);
        v.Property("IsTriggerEnabled", _isTriggerEnabled);
        v.Property("ManualCleaningStarted", _manualCleaningStarted);
        v.Property("ManualCleaningCompleted", _manualCleaningCompleted);
    }

protected:
    // Protected, so that a robot exists as part of a derived class.
    ACleanerBase() = default;

    // These hooks run after Init has done its part; a robot without Init receives none of them.
    virtual void OnInit() {}
    virtual void OnUpdate() {}
    virtual void OnDestroyOverride() {}

private:
    void OnTriggerEnabled(const bool& value) {
        // The offer zone is optional: without one the flag still changes, but nothing is switched.
        if (TTrigger* trigger = _offerTrigger.Get()) trigger->ChangeActive(value);
    }

    glm::vec3 _defaultPosition{0.0f};
    std::unique_ptr<Navigation::NavMeshAgentExtended> _agent;
    std::unique_ptr<NodePointsPath> _path;
    engine::Ref<IServiceCleaning> _service;
    Core::MVVM::ObservableData<bool> _isCleaning{false};
    Core::MVVM::ObservableData<bool> _isManualCleaning{false};
    // Starts true, matching a robot that begins at rest with its zone shown.
    Core::MVVM::ObservableData<bool> _isTriggerEnabled{true};
    Core::MVVM::ObservableCommand<> _manualCleaningStarted;
    Core::MVVM::ObservableCommand<> _manualCleaningCompleted;
};

}  // namespace Modules::CleaningBase
