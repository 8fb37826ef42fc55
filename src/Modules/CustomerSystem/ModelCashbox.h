#pragma once
// The checkout counter. A customer standing at it calls RunCheckout once per frame; the sale
// advances only while the counter is staffed: by the player in the serve zone, or by a hired
// cashier (CashierLevel >= 1) who is awake. The cashier's wake time runs on real time, the sale
// on scaled game time; an unstaffed frame keeps the sale's progress.
//
// Only the registered player's own model counts in the two zones: a helper player or anyone
// else walking through neither staffs the till, nor wakes the cashier, nor clears the player's
// presence by leaving. A Cooldown of 0 or less (empty or zero table) ends a staffed sale on its
// first frame. A counter without a coin stack warns once when paid.
#include "Core/DependencyManagement/MarkerEntity.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/FloatRange.h"
#include "Modules/CustomerSystem/Dispatching/IDispatchable.h"
#include "Modules/Customers/CashboxLevel.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Progression/NodeCondition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::CustomerSystem {

class ModelCashbox : public ::Core::MVVM::AViewModel, public Dispatching::IDispatchable {
public:
    engine::Ref<Progression::ProgressionNode> nodeCashier;
    Progression::NodeCondition cashierSleepAllowed;
    Progression::ProgressionTable<Customers::CashboxLevel> nodeCashierUpgrade;
    engine::Ref<Looting::ModelLootableBatch> batch;
    ::Core::Utils::FloatRange cashierActiveTime{20.0f, 25.0f};
    engine::Ref<engine::Transform> customerPoint;

    ::Core::MVVM::ObservableData<bool> CashierActive{false};
    ::Core::MVVM::ObservableCommand<> CashierAwake;
    ::Core::MVVM::ObservableData<float> SellCooldown{0.0f};
    ::Core::MVVM::ObservableData<bool> IsReserved{false};
    ::Core::MVVM::ObservableData<bool> IsWorking{false};
    ::Core::MVVM::ObservableData<bool> IsServing{false};
    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTriggerServe;
    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTriggerCashier;
    ::Core::MVVM::ObservableCommand<> PlayerCheckout;

    // Seconds of real time since start-up at which the cashier falls asleep.
    float CashierSleepTime = 0.0f;

    static ::Core::DependencyManagement::EntitySet<ModelCashbox>& Set();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The cashier node's level, its progress command and the upgrade node's progress command;
    // null without the node.
    ::Core::MVVM::ObservableData<int32_t>* CashierLevel() const;
    ::Core::MVVM::ObservableCommand<>* CashierHired() const;
    ::Core::MVVM::ObservableCommand<>* CashierUpgraded() const { return nodeCashierUpgrade.OnNodeProgress(); }
    engine::Transform* CustomerPoint() const { return customerPoint.Get(); }
    // Seconds per sale at the upgrade node's level; 0 without a node.
    float Cooldown() const;
    bool CheckCashierAwake() const;
    bool HasOperator() const;
    bool IsOperated() const { return _isOperated; }

    // One frame of the sale; true on the frame it completes.
    bool RunCheckout();
    // The bill's coins fly from the source onto the coin stack (none without a stack).
    void Pay(const engine::Transform& source, int32_t amount);
    bool CheckAvailabile() override { return !IsReserved.Value() && !IsServing.Value(); }

    void OnCashierLevel(const int32_t& level);
    void OnTriggerServe(const TriggerSystem::SignalTrigger& signal);
    void OnTriggerCashier(const TriggerSystem::SignalTrigger& signal);

private:
    void WakeUp();

    bool _isOperated = false;
    bool _warnedNoBatch = false;
};

}  // namespace Modules::CustomerSystem
