#pragma once
// A VIP customer: walks from its spawn point to its arrival cell, waits there for its order
// (its zone child is active only while it waits), drops its money into the cell's coin pile when
// claimed and walks back to where it appeared, where it is destroyed, or goes back to its
// template's pool when it came from one (Template). Its five states run on the engine's state
// machine, driven once per frame after its animator.
//
// However it goes (its own last state, a scene unload, a test), a destroyed or pooled VIP
// unregisters from the service, frees its cell and hides the HUD icon and the claim window when
// they show it. A pooled VIP comes back as a fresh copy would: unpaid, at multiplier 1, its order
// and bubble reset, its states starting over.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Pointers/PointerDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/VipCustomer/RequiredStackable.h"
#include "Modules/VipCustomer/VipCustomerAnimator.h"
#include "engine/Animation/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/StateMachine.h"
#include "engine/Transform.h"

namespace Modules::VipCustomer {

class VipCustomerCell;
class VipCustomerTrigger;

class VipCustomerModel : public ::Core::MVVM::AViewModel {
public:
    // Metres: a destination this close (in all three axes) is reached.
    static constexpr float ReactDistance = 0.5f;

    engine::Ref<engine::Sprite> _icon;
    float _defaultSpeed = 1.2f;    // metres per second, empty stack
    float _speedOnHolding = 1.2f;  // metres per second, holding items
    float _dropMoneyDelay = 0.5f;  // seconds of game time
    float _leaveCafeDelay = 0.5f;  // seconds of game time
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Stacking::Core::VMStack> _modelCustomerStack;
    engine::Ref<Pointers::PointerDefinition> _pointer;
    engine::Ref<engine::Transform> _uiTarget;
    engine::Ref<VipCustomerTrigger> _trigger;
    engine::Ref<engine::Transform> _overlayPointerParent;

    engine::Ref<VipCustomerModel> Template;  // the pool it returns to; none: destroyed at the end
    float RewardMultiplier = 1.0f;
    bool Paid = false;  // its money was dropped
    engine::StateMachine StateMachine;
    std::unique_ptr<VipCustomerAnimator> Animator;
    engine::Ref<VipCustomerCell> CellContainer;
    std::unique_ptr<RequiredStackable> Order;
    float DefaultAwaitingDuration = 0.0f;  // seconds
    ::Core::MVVM::ObservableData<glm::vec3> Destination{glm::vec3(0.0f)};
    ::Core::MVVM::ObservableData<float> AwaitingLastTime{0.0f};  // seconds; negative once run out
    ::Core::MVVM::ObservableData<float> Speed{0.0f};
    ::Core::MVVM::ObservableData<bool> IsAwaiting{false};
    ::Core::MVVM::ObservableData<bool> UIVisible{false};
    ::Core::MVVM::ObservableCommand<> LeavingStarted;

    engine::Sprite* Icon() const { return _icon.Get(); }
    float DropMoneyDelay() const { return _dropMoneyDelay; }
    float LeaveCafeDelay() const { return _leaveCafeDelay; }
    Stacking::Core::VMStack* CustomerStack() const { return _modelCustomerStack.Get(); }
    VipCustomerTrigger* Trigger() const { return _trigger.Get(); }
    RequiredStackable* RequiredStackableOrder() const { return Order.get(); }
    glm::vec3 SpawnPosition() const { return _spawnPosition; }

    glm::vec3 Velocity() const;
    bool IsHolding() const;
    float NormalizedMagnitude() const;
    bool IsDestinationReached();
    bool IsInitialized() const { return _live; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A visit: the order (made, or that of the last visit reset), the waiting time, the states.
    void Init(VipCustomerCell& cell, Stacking::Core::StackableDefinition* stackable, int32_t upgradeType, int32_t count,
              int32_t moneyReward, float awaitingDuration);
    // Its end: back to Template's pool, or destroyed without one.
    void Release();
    void FollowSpawnPoint() { Destination.SetValue(_spawnPosition); }
    void ChangeStackParent();

private:
    void OnSpeedChanged(const float& speed);
    void OnDestinationChanged(const glm::vec3& destination);
    void OnHoldingChanged(const bool& holding);
    void OnAwaitingChanged(const bool& awaiting);
    void Detach();  // from its cell, the service, the HUD icon and the claim window

    glm::vec3 _spawnPosition{0.0f};
    engine::Ref<Stacking::Core::VMStack> _subscribedStack;
    bool _awakened = false;
    bool _live = false;  // between Init and the end of the visit
};

}  // namespace Modules::VipCustomer
