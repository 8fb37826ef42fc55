#pragma once
// The courier's pick-up counter: an order shelf, a zone that staffs it while the player stands
// in it, a hired cashier that staffs it always, and a coin stack. One courier is pending at a
// time. A sale that can run takes the courier's whole order off the shelf at once (only items of
// the ordered type) and hands it over item by item on the counter's own clock; the hand-over
// belongs to the counter and ends with it.
#include <cstdint>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Customers/CashboxLevel.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Progression/MultiNodeTable.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Courier {

class ModelCourier;

class ModelCashboxCourier : public ::Core::MVVM::AViewModel {
public:
    // Seconds between two items of a hand-over, and from the last item to the payment.
    static constexpr double kItemSeconds = 0.1;
    static constexpr double kPaySeconds = 0.3;

    engine::Ref<Stacking::Core::VMStackableBatchMulti> batch;
    int32_t capacity = 0;  // the shelf's capacity, in items
    engine::Ref<Progression::ProgressionNode> nodeCashier;
    Progression::ProgressionTable<Customers::CashboxLevel> nodeCashierUpgrade;
    Progression::MultiNodeTable itemCost;  // coins per item
    engine::Ref<Looting::ModelLootableBatch> batchLootable;

    ::Core::MVVM::ObservableData<float> SellCooldown{0.0f};
    ::Core::MVVM::ObservableData<bool> TriggerActive{false};
    ::Core::MVVM::ObservableData<bool> IsWorking{false};
    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTrigger;

    bool _isVisit = false;
    engine::Ref<ModelCourier> Pending;
    float serviceTime = 0.0f;  // seconds of the running sale

    static ::Core::DependencyManagement::EntitySet<ModelCashboxCourier>& Set();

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

    void Enqueue(ModelCourier& courier);
    bool Dequeue(ModelCourier& courier);
    // Runs the sale of an order of that size of that type; true once it has run its time.
    bool CanSell(int32_t orderAmount, const Stacking::Core::StackableDefinition* type);
    // How many items of the type lie on the shelf (every item without a type).
    int32_t CountOnShelf(const Stacking::Core::StackableDefinition* type) const;
    void Pay(const engine::Transform& source, int32_t amount);
    // Whether the shelf allows a type that shop orders have unlocked.
    bool HasOrder() const;
    // One of those, drawn uniformly; none when there is none.
    Stacking::Core::StackableDefinition* DrawOrder() const;

    // Takes the courier's order off the shelf and starts handing it over.
    void BeginHandOver(ModelCourier& courier);
    // The courier goes back to its pool: its running hand-over ends now, paid in full.
    void FinishHandOver(ModelCourier& courier);
    int32_t RunningHandOvers() const;

    void OnTrigger(const TriggerSystem::SignalTrigger& signal);

private:
    struct HandOver {
        engine::Ref<ModelCourier> courier;
        std::vector<engine::Ref<Stacking::Core::VMStackable>> items;
        int32_t cost = 0;
        int32_t looted = 0;  // items whose wait has run (ItemLooted emitted)
        double start = 0.0;  // scaled time of the take
        bool active = false;
    };
    void Send(HandOver& h, size_t index);
    void Step(HandOver& h, double now);
    void End(HandOver& h, bool returnRest);

    std::vector<HandOver> _handOvers;  // reused, never shrunk: steady hand-overs allocate nothing
};

}  // namespace Modules::Courier
