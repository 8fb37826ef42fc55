#pragma once
// The timed service room. One customer at a time reserves it, is placed at its customer point
// and waits while its service timer runs to 1; the customer kind may leave a fee on the coin
// stack and garbage in the pile. A polluted, stopped, busy or reserved room is not available.
// The timer stays enabled after the first service, so an empty room's progress climbs back to 1;
// the next StartServiceTimer resets it.
//
// Generic over the concrete room: the room is a member of the entity set of T while enabled.
// Stops and resumes are logged ("<name> stopped" / "<name> resumed").
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/CustomerRooms/Interfaces/ICustomerRoom.h"
#include "Modules/CustomerSystem/Dispatching/IDispatchable.h"
#include "Modules/Progression/ProgressionTable.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Modules::CustomerRooms {

template <class T>
class ACustomerRoom : public ::Core::MVVM::AViewModel,
                      public Interfaces::ICustomerRoom,
                      public CustomerSystem::Dispatching::IDispatchable {
public:
    engine::Ref<engine::Transform> _customerPoint;
    engine::Ref<Looting::ModelLootableBatch> _lootableBatch;
    engine::Ref<Stacking::Core::VMStackableBatchMulti> _garbageBatch;
    float _duration = 5.0f;
    int32_t _stopCount = 5;
    Progression::ProgressionTable<int32_t> _serviceFee;

    static ::Core::DependencyManagement::EntitySet<T>& Rooms() { return ::Core::DependencyManagement::ZelLocator::Set<T>(); }

    int32_t StopCount() const override { return _stopCount; }
    engine::Transform* CustomerPoint() const override { return _customerPoint.Get(); }
    Looting::ModelLootableBatch* LootableBatch() const override { return _lootableBatch.Get(); }
    Stacking::Core::VMStackableBatchMulti* GarbageBatch() const override { return _garbageBatch.Get(); }
    // The fee at its node's level; 0 without a node.
    int32_t ServiceFee() const { return _serviceFee.node.Get() ? _serviceFee.Value() : 0; }
    float Duration() const { return _duration; }
    // Where the customer stands in the room (the origin without a customer point).
    glm::vec3 CustomerPosition() const {
        const engine::Transform* point = _customerPoint.Get();
        return point ? point->position() : glm::vec3(0.0f);
    }
    float ElapsedServiceTime() const { return _elapsedServiceTime; }

    bool CheckAvailabile() override { return IsAvailable.Value(); }

    void StartServiceTimer() {
        ResetServiceTimer();
        IsTimerEnabled.SetValue(true);
    }
    void PauseServiceTimer() { IsTimerEnabled.SetValue(false); }
    void ResumeServiceTimer() { IsTimerEnabled.SetValue(true); }
    void ResetServiceTimer() {
        _elapsedServiceTime = 0.0f;
        Progress.SetValue(0.0f);
    }
    // One garbage item of a random allowed kind lands in the pile from the point.
    void DropGarbage(const engine::Transform& spawnPoint) {
        if (Stacking::Core::VMStackableBatchMulti* pile = _garbageBatch.Get()) pile->Spawn(spawnPoint);
    }

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_customerPoint", _customerPoint);
        v.Field("_lootableBatch", _lootableBatch);
        v.Field("_garbageBatch", _garbageBatch);
        v.Field("_duration", _duration);
        v.Field("_stopCount", _stopCount);
        v.Field("_serviceFee", _serviceFee);
    }

    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("IsReserved", IsReserved);
        v.Property("InProgress", InProgress);
        v.Property("MustBeStopped", MustBeStopped);
        v.Property("IsStopped", IsStopped);
        v.Property("IsPolluted", IsPolluted);
        v.Property("IsAvailable", IsAvailable);
        v.Property("IsTimerEnabled", IsTimerEnabled);
        v.Property("IsServiceCompleted", IsServiceCompleted);
        v.Property("Progress", Progress);
        v.Property("PassedCustomersCount", PassedCustomersCount);
        v.Property("RoomPolluted", RoomPolluted);
        v.Property("RoomCleaned", RoomCleaned);
        v.Property("RoomStopped", RoomStopped);
        v.Property("RoomResumed", RoomResumed);
    }

    void Awake() override {
        IsStopped.template AddListener<&ACustomerRoom::OnStopped>(this);
        IsPolluted.template AddListener<&ACustomerRoom::OnPolluted>(this);
        IsReserved.template AddListener<&ACustomerRoom::OnReserved>(this);
        InProgress.template AddListener<&ACustomerRoom::OnInProgress>(this);
        Progress.template AddListener<&ACustomerRoom::OnProgress>(this);
        _pile = _garbageBatch;
        if (auto* pile = _pile.Get()) pile->IsEmpty.template AddListener<&ACustomerRoom::OnPileEmpty>(this);
        OnAwake();
        _initialized = true;
    }

    void OnEnable() override { Rooms().Add(static_cast<T*>(this)); }
    void OnDisable() override { Rooms().Remove(static_cast<T*>(this)); }

    void OnDestroy() override {
        OnDestroyOverride();
        IsStopped.template RemoveListener<&ACustomerRoom::OnStopped>(this);
        IsPolluted.template RemoveListener<&ACustomerRoom::OnPolluted>(this);
        IsReserved.template RemoveListener<&ACustomerRoom::OnReserved>(this);
        InProgress.template RemoveListener<&ACustomerRoom::OnInProgress>(this);
        Progress.template RemoveListener<&ACustomerRoom::OnProgress>(this);
        if (auto* pile = _pile.Get()) pile->IsEmpty.template RemoveListener<&ACustomerRoom::OnPileEmpty>(this);
    }

    void Update() override {
        const float dt = engine::Time::deltaTime();
        if (IsTimerEnabled.Value() && !IsStopped.Value()) {
            _elapsedServiceTime += dt;
            float p = 1.0f;
            if (_duration != 0.0f) {
                p = _elapsedServiceTime / _duration;
                p = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
            }
            Progress.SetValue(ProcessProgress(p));
        }
        OnUpdate(dt);
    }

protected:
    virtual void OnAwake() {}
    virtual void OnUpdate(float) {}
    virtual void OnDestroyOverride() {}
    virtual bool CanCompleteService() { return true; }
    virtual float ProcessProgress(float progress) { return progress; }

    bool _initialized = false;
    float _elapsedServiceTime = 0.0f;

private:
    void UpdateAvailability() {
        IsAvailable.SetValue(!IsStopped.Value() && !IsPolluted.Value() && !InProgress.Value() && !IsReserved.Value());
    }
    void OnStopped(const bool& stopped) {
        UpdateAvailability();
        if (stopped) {
            engine::Log::Info(gameObject().name() + " stopped", this);
            RoomStopped.Emit();
        } else if (_initialized) {
            MustBeStopped.SetValue(false);
            engine::Log::Info(gameObject().name() + " resumed", this);
            RoomResumed.Emit();
        }
    }
    void OnPolluted(const bool& polluted) {
        UpdateAvailability();
        if (polluted)
            RoomPolluted.Emit();
        else if (_initialized)
            RoomCleaned.Emit();
    }
    void OnInProgress(const bool& inProgress) {
        UpdateAvailability();
        if (!inProgress) Progress.SetValue(0.0f);
    }
    void OnReserved(const bool& reserved) {
        UpdateAvailability();
        if (reserved) PassedCustomersCount.SetValue(PassedCustomersCount.Value() + 1);
    }
    void OnPileEmpty(const bool& empty) { IsPolluted.SetValue(!empty); }
    void OnProgress(const float& progress) { IsServiceCompleted.SetValue(progress >= 1.0f && CanCompleteService()); }

    engine::Ref<Stacking::Core::VMStackableBatchMulti> _pile;  // the pile listened to
};

}  // namespace Modules::CustomerRooms
