#pragma once
// The vending counter's component set, written once and made twice: each copy (the primary one
// in Vending, the alternate one in VendingAlt) names its own concrete types in a copy struct, and
// every registration (the counter's and the spawner's single containers, the entity sets of
// counters, spawn points and customers) is keyed by those concrete types, so the two copies never
// meet. A copy struct lists Cashbox, Customer, Spawner, SpawnPoint, StateBase, Checkout, Exit and
// the log name of its customers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Core/StateMachine/AState.h"
#include "Core/StateMachine/FSM.h"
#include "Core/Utils/FloatRange.h"
#include "Core/Utils/IntRange.h"
#include "Core/Utils/RandomCooldown.h"
#include "Modules/Customers/CashboxLevel.h"
#include "Modules/Customers/IQueueable.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Progression/NodeCondition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/Progression/VMNodeProvider.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/Transform.h"

namespace Modules::Customers::Vending {

// Where a customer of the copy comes from and goes back to.
template <class C>
class VendingSpawnPointT : public ::Core::MVVM::ZelBehaviour {
public:
    static ::Core::DependencyManagement::EntitySet<typename C::SpawnPoint>& Set() {
        return ::Core::DependencyManagement::ZelLocator::Set<typename C::SpawnPoint>();
    }
    void OnEnable() override { Set().Add(static_cast<typename C::SpawnPoint*>(this)); }
    void OnDisable() override { Set().Remove(static_cast<typename C::SpawnPoint*>(this)); }
};

// The counter. While sleeping is allowed the cashier sleeps once his awake time runs out; the
// serve zone staffs the counter for picking, a hired cashier staffs it while awake. A full cart
// is paid only while the cashier is awake and the counter staffed, and only by the front of the
// line. Both zones act only for the registered player's own view model. The one-time blocking
// event counts its 30 s from the level's Ready and stays armed while the line is empty.
template <class C>
class VendingCashboxT : public Progression::VMNodeProvider {
public:
    using Customer = typename C::Customer;

    Progression::NodeCondition cashierSleepAllowed;
    engine::Ref<Stacking::Core::StackableDefinition> product;
    engine::Ref<engine::Transform> productSpawnPoint;
    float step = 1.0f;
    std::string hitAnimation;
    ::Core::Utils::FloatRange cashierActiveTime{20.0f, 25.0f};
    engine::Ref<Progression::ProgressionNode> nodeCashier;
    Progression::ProgressionTable<CashboxLevel> nodeCashierUpgrade;
    engine::Ref<engine::SplineContainer> queueSpline;
    engine::Ref<Looting::ModelLootableBatch> batchLootable;
    std::string activatorAnimation;
    int32_t itemCost = 5;
    bool waitSleep = false;

    ::Core::MVVM::ObservableData<bool> CashierActive{false};
    ::Core::MVVM::ObservableCommand<> CashierAwake;
    ::Core::MVVM::ObservableData<float> SellCooldown{0.0f};
    ::Core::MVVM::ObservableData<bool> HasQueue{false};
    ::Core::MVVM::ObservableData<bool> IsWorking{false};
    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTriggerServe;
    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTriggerCashier;

    float SplineLength = 0.0f;
    float CashierSleepTime = 0.0f;
    bool _isVisit = false;
    std::vector<engine::Ref<Customer>> CustomerQueue;

    static ::Core::DependencyManagement::SingleContainer<typename C::Cashbox>& Container() {
        return ::Core::DependencyManagement::ZelLocator::Single<typename C::Cashbox>();
    }
    static ::Core::DependencyManagement::EntitySet<typename C::Cashbox>& Set() {
        return ::Core::DependencyManagement::ZelLocator::Set<typename C::Cashbox>();
    }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    ::Core::MVVM::ObservableData<int32_t>* CashierLevel() const {
        return nodeCashier.Get() ? &nodeCashier.Get()->Progress : nullptr;
    }
    ::Core::MVVM::ObservableCommand<>* CashierHired() const {
        return nodeCashier.Get() ? &nodeCashier.Get()->OnProgress : nullptr;
    }
    ::Core::MVVM::ObservableCommand<>* CashierUpgraded() const { return nodeCashierUpgrade.OnNodeProgress(); }
    // Seconds per sale at the upgrade node's level; 0 without a node (a sale then ends at once).
    float Cooldown() const;
    bool HasCashier() const;

    void Enqueue(Customer& customer);
    // Takes that customer out of the line; false when it is not in it.
    bool Dequeue(Customer& customer);
    int IndexOf(const Customer& customer) const;
    glm::vec3 GetQueuePoint(Customer& customer);
    glm::vec3 GetLookDirection(const Customer& customer) const;
    bool CanService(const Customer& customer) const;
    bool RunService(float serviceTime);
    Stacking::Core::VMStackable* SpawnProduct();
    bool IsActive() const { return CashierActive.Value(); }
    void Pay(const engine::Transform& source, int32_t amount);

    void OnCashierLevel(const int32_t& level);
    void OnTriggerServe(const TriggerSystem::SignalTrigger& signal);
    void OnTriggerCashier(const TriggerSystem::SignalTrigger& signal);

private:
    double _blockingFrom = -1.0;  // real time from which the blocking event counts
};

template <class C>
class VendingCustomerT : public ::Core::MVVM::AViewModel, public IQueueable {
public:
    using Cashbox = typename C::Cashbox;
    using Machine = ::Core::StateMachine::FSM<typename C::Customer, typename C::StateBase>;

    int32_t skinAmount = 5;
    engine::Ref<Stacking::Core::VMStack> stack;

    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<typename C::Customer> Template;
    int32_t OrderAmount = 0;
    int32_t CheckSum = 0;
    float QueueOffset = 0.0f;
    Machine Fsm;

    ::Core::MVVM::ObservableData<float> Speed{0.0f};
    ::Core::MVVM::ObservableData<int32_t> Skin{0};
    ::Core::MVVM::ObservableData<int32_t> CartAmount{0};
    ::Core::MVVM::ObservableData<bool> BubbleVisible{false};
    ::Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> OrderIcon{};
    ::Core::MVVM::ObservableData<std::string> OrderLabel{std::string()};
    ::Core::MVVM::ObservableData<bool> OrderVisible{false};
    ::Core::MVVM::ObservableData<bool> NoSeatVisible{false};
    ::Core::MVVM::ObservableData<bool> ExitVisible{false};
    ::Core::MVVM::ObservableData<bool> IsBlocking{false};
    ::Core::MVVM::ObservableData<bool> IsSitting{false};
    ::Core::MVVM::ObservableData<bool> IsBuying{false};
    ::Core::MVVM::ObservableData<bool> IsRaging{false};
    ::Core::MVVM::ObservableCommand<> Pick;

    static ::Core::DependencyManagement::EntitySet<typename C::Customer>& Set() {
        return ::Core::DependencyManagement::ZelLocator::Set<typename C::Customer>();
    }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Transform& Tf() override { return transform(); }
    engine::NavMeshAgent* Agent() override;
    ::Core::MVVM::ObservableData<bool>* IsHolding() const { return stack.Get() ? &stack.Get()->IsHolding : nullptr; }
    // Resolved at every use: fails with the locator's message when the copy has no counter.
    Cashbox& CashboxRef() const { return *Cashbox::Container().Resolve().Get(); }

    void Init(typename C::Customer& templateCustomer, typename C::SpawnPoint& spawnPoint, int32_t amount);
    void AddToCart(Stacking::Core::VMStackable& item);
    void Unload();
    // max(the agent's stopping distance, 0.1): a stopping distance of 0 still arrives.
    float ArrivalRadius();
    // The customer's one state of type S (Checkout or Exit), made at its first use and reset
    // to a fresh one at each later use; a visit enters each once, so it is never current then.
    template <class S>
    std::shared_ptr<typename C::StateBase> Reuse();
    // Called by its pool on a copy made ahead, still asleep: its two states are made now, so its
    // first visit makes none.
    void PrepareSleeping() {
        if (!_checkout) _checkout = std::make_shared<typename C::Checkout>();
        if (!_exit) _exit = std::make_shared<typename C::Exit>();
    }

private:
    engine::Ref<engine::NavMeshAgent> _agent;
    std::shared_ptr<typename C::Checkout> _checkout;
    std::shared_ptr<typename C::Exit> _exit;
};

template <class C>
class VendingStateT : public ::Core::StateMachine::AState<typename C::Customer, typename C::StateBase> {
public:
    // The point the customer walks to; runs the state's logic, once per frame.
    virtual glm::vec3 GetTarget();
};

template <class C>
class VendingCheckoutT : public C::StateBase {
public:
    float Progress = 0.0f;  // seconds of the payment phase
    void Enter() override;
    glm::vec3 GetTarget() override;
};

template <class C>
class VendingExitT : public C::StateBase {
public:
    void Enter() override;
    glm::vec3 GetTarget() override;
};

template <class C>
class VendingSpawnerT : public ::Core::MVVM::ZelBehaviour {
public:
    Progression::ProgressionTable<int32_t> maxAmount;
    Progression::ProgressionTable<::Core::Utils::IntRange> demand;
    ::Core::Utils::RandomCooldown timer;
    engine::Ref<typename C::Customer> customerTemplate;
    engine::Ref<Progression::ProgressionNode> spawnAfterBuy;

    static ::Core::DependencyManagement::SingleContainer<typename C::Spawner>& Container() {
        return ::Core::DependencyManagement::ZelLocator::Single<typename C::Spawner>();
    }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override { Container().Attach(static_cast<typename C::Spawner*>(this)); }
    void OnDestroy() override { Container().Detach(static_cast<typename C::Spawner*>(this)); }
    void Update() override;

private:
    bool _warnedNoPoint = false;
    int32_t _reserved = 0;  // the customers the template's pool was filled to
};

}  // namespace Modules::Customers::Vending
