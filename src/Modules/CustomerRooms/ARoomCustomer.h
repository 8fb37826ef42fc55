/*
 * Runs a walking customer frame by frame: it ticks the state, turns the body along its velocity,
 * publishes a relative speed and eases the avatar towards its seat or back. Outside code steers it
 * by writing observable values: Destination feeds the agent, and IsSitting switches
 * IsAgentEnabled, which stops or restarts the agent. Those listeners exist only while the
 * component is enabled. AddToCart fills the stack, and Unload empties it and hands the customer
 * back to the pool.
 */
#pragma once
// The base of customers that walk between rooms on their own agent. No flow of this game gives
// it states; a customer without a state skips the state step rather than fail every frame.
// Speed reads 0 when the agent's own speed is 0.
#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/Pooling/PoolingExt.h"
#include "Core/StateMachine/FSM.h"
#include "Modules/CustomerRooms/SRoomCustomerAbstract.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/Customers/Happiness/IHappinessCustomer.h"
#include "Modules/Customers/IQueueable.h"
#include "Modules/Navigation/UnitCell.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace Modules::CustomerRooms {

class CustomerShowcasePoint;

// T has to be the concrete customer class derived from this one, as the static casts to T in
// OnEnable, OnDisable and Unload depend on it.
template <class T>
class ARoomCustomer : public ::Core::MVVM::AViewModel,
                      public Customers::IQueueable,
                      public Customers::Happiness::IHappinessCustomer {
public:
    using Machine = ::Core::StateMachine::FSM<T, SRoomCustomerAbstract<T>>;

    int32_t _skinAmount = 0;
    // Share of the remaining gap closed per second by the avatar: 10 with a frame of 0.02 s moves
    // it by 0.2 of the gap.
    float _lerpSpeed = 10.0f;
    engine::Ref<Stacking::Core::VMStack> _stack;
    engine::Ref<engine::Transform> _avatar;

    Machine StateMachine;
    engine::Ref<engine::Transform> SittingPoint;
    engine::Ref<engine::Transform> SpawnPoint;
    // Names the pool that Unload returns to; without it Unload only clears the stack.
    engine::Ref<T> Prefab;
    engine::Ref<CustomerSystem::ModelCashbox> Cashbox;
    engine::Ref<CustomerShowcasePoint> ShowcasePoint;
    engine::Ref<Navigation::UnitCell> WaitPoint;
    // Running sum of the TotalCost of the items passed to AddToCart.
    int32_t CheckSum = 0;

    ::Core::MVVM::ObservableData<int32_t> Skin{0};
    ::Core::MVVM::ObservableData<float> Speed{0.0f};
    ::Core::MVVM::ObservableData<glm::vec3> Destination{glm::vec3(0.0f)};
    ::Core::MVVM::ObservableData<bool> IsInRoom{false};
    ::Core::MVVM::ObservableData<bool> IsSitting{false};
    ::Core::MVVM::ObservableData<bool> IsAgentEnabled{false};
    ::Core::MVVM::ObservableCommand<> StartHappinessCommand;
    ::Core::MVVM::ObservableCommand<> ApplyHappinessCommand;
    ::Core::MVVM::ObservableCommand<> Completed;

    static ::Core::DependencyManagement::EntitySet<T>& Set() { return ::Core::DependencyManagement::ZelLocator::Set<T>(); }

    engine::Transform& Tf() override { return AViewModel::Tf(); }
    engine::NavMeshAgent* Agent() override { return this->template ResolveComponent<engine::NavMeshAgent>(true); }
    ::Core::MVVM::ObservableCommand<>& StartHappiness() override { return StartHappinessCommand; }
    ::Core::MVVM::ObservableCommand<>& ApplyHappiness() override { return ApplyHappinessCommand; }
    bool IsHolding() const {
        Stacking::Core::VMStack* stack = _stack.Get();
        return stack && stack->IsHolding.Value();
    }
    float LerpMoment() const { return _lerpSpeed * engine::Time::deltaTime(); }

    void AddToCart(Stacking::Core::VMStackable& item) {
        if (Stacking::Core::VMStack* stack = _stack.Get()) stack->Append(item);
        // The cost counts even when there is no stack to take the item.
        CheckSum += item.TotalCost();
    }
    void Unload() {
        // Emptied before the return to the pool, so the customer does not go back still carrying
        // items.
        if (Stacking::Core::VMStack* stack = _stack.Get()) stack->Clear();
        if (T* prefab = Prefab.Get()) ::Core::Pooling::PoolingExt::RemovePoolable(*prefab, static_cast<T*>(this));
    }

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_skinAmount", _skinAmount);
        v.Field("_lerpSpeed", _lerpSpeed);
        v.Field("_stack", _stack);
        v.Field("_avatar", _avatar);
    }
    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Skin", Skin);
        v.Property("Speed", Speed);
        v.Property("IsInRoom", IsInRoom);
        v.Property("IsSitting", IsSitting);
        v.Property("IsAgentEnabled", IsAgentEnabled);
        v.Property("StartHappiness", StartHappinessCommand);
        v.Property("ApplyHappiness", ApplyHappinessCommand);
        v.Property("Completed", Completed);
    }

    void OnEnable() override {
        Set().Add(static_cast<T*>(this));
        Destination.template AddListener<&ARoomCustomer::OnDestination>(this);
        // The order matters, since a listener is called at once with the current value. With
        // IsSitting false, the next line sets IsAgentEnabled to true, and this listener must
        // already be there to pass a change on to the agent.
        IsAgentEnabled.template AddListener<&ARoomCustomer::OnAgentEnabled>(this);
        IsSitting.template AddListener<&ARoomCustomer::OnSitting>(this);
    }
    void OnDisable() override {
        Set().Remove(static_cast<T*>(this));
        Destination.template RemoveListener<&ARoomCustomer::OnDestination>(this);
        IsAgentEnabled.template RemoveListener<&ARoomCustomer::OnAgentEnabled>(this);
        IsSitting.template RemoveListener<&ARoomCustomer::OnSitting>(this);
    }

    void Update() override {
        if (StateMachine.IsInitialized()) StateMachine.State()->Tick();
        engine::NavMeshAgent* agent = Agent();
        const glm::vec3 velocity = agent->velocity();
        // At 0.5 or slower the customer keeps its heading, so small drifts do not turn it.
        if (glm::length(velocity) > 0.5f) {
            const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
            // Closes a tenth of the gap to the walking direction each frame, so the body eases
            // round instead of snapping.
            const glm::vec3 forward = Tf().forward() + (glm::normalize(flat) - Tf().forward()) * 0.1f;
            if (glm::length(forward) > 0.0f) Tf().SetRotation(glm::quatLookAt(glm::normalize(forward), glm::vec3(0, 1, 0)));
        }
        // The speed test also protects the division below. A velocity of 1.5 at an agent speed of
        // 3 gives 0.5.
        const bool moving = agent->isOnNavMesh() && agent->isActiveAndEnabled() && agent->speed > 0.0f;
        Speed.SetValue(moving ? glm::length(velocity) / agent->speed : 0.0f);
        engine::Transform* avatar = _avatar.Get();
        if (!avatar) return;
        // Clamped so that a long frame lands on the target instead of passing it: 10 times 0.2 s
        // would be 2 and becomes 1.
        const float t = std::clamp(LerpMoment(), 0.0f, 1.0f);
        if (IsSitting.Value() && SittingPoint.Get()) {
            engine::Transform& seat = *SittingPoint.Get();
            avatar->SetPosition(avatar->position() + (seat.position() - avatar->position()) * t);
            avatar->SetRotation(glm::slerp(avatar->rotation(), seat.rotation(), t));
        } else {
            // Eases back to the zero offset and identity rotation under the parent; at t 0.2 an
            // offset of 1 shrinks to 0.8. A sitting customer without a SittingPoint comes here
            // too.
            avatar->SetLocalPosition(avatar->localPosition() * (1.0f - t));
            avatar->SetLocalRotation(glm::slerp(avatar->localRotation(), glm::quat(1, 0, 0, 0), t));
        }
    }

private:
    void OnDestination(const glm::vec3& target) {
        // An inactive object leaves its agent alone; the target stays in Destination and is sent
        // when OnEnable starts listening again.
        if (this->gameObject().activeInHierarchy()) Agent()->SetDestination(target);
    }
    void OnAgentEnabled(const bool& enabled) { Agent()->SetIsStopped(!enabled); }
    // Sitting down stops the agent and standing up restarts it, so callers need to set only
    // IsSitting.
    void OnSitting(const bool& sitting) { IsAgentEnabled.SetValue(!sitting); }
};

}  // namespace Modules::CustomerRooms
