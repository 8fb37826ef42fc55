/*
 * Runs a courier order in two stages: a timed sale, then a hand-over with its own clock. CanSell
 * gathers service time for the pending courier while the counter is staffed and stocked.
 * BeginHandOver then takes the order off the shelf into a slot, and Update steps each active slot
 * until End pays for it. Because slots don't depend on the pending courier, the next sale can run
 * while earlier orders are still being handed over.
 */
#include "Modules/Courier/ModelCashboxCourier.h"

#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "Modules/Courier/ModelCourier.h"
#include "Modules/CustomerSystem/CustomerShop/OrderVariantUnlocker.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Courier::ModelCashboxCourier, "ModelCashboxCourier");

namespace Modules::Courier {

using Stacking::Core::StackableDefinition;
using Stacking::Core::VMStackable;

namespace {
// Sums of fixed steps are not exact: a step due at 0.1 s is due at 0.0999999.
constexpr double kTimeSlack = 1e-6;
}  // namespace

::Core::DependencyManagement::EntitySet<ModelCashboxCourier>& ModelCashboxCourier::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<ModelCashboxCourier>();
}

void ModelCashboxCourier::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("batch", batch);
    v.Field("capacity", capacity);
    v.Field("nodeCashier", nodeCashier);
    v.Field("nodeCashierUpgrade", nodeCashierUpgrade);
    v.Field("itemCost", itemCost);
    v.Field("batchLootable", batchLootable);
}

void ModelCashboxCourier::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("SellCooldown", SellCooldown);
    v.Property("TriggerActive", TriggerActive);
    v.Property("IsWorking", IsWorking);
    v.Property("ChannelTrigger", ChannelTrigger);
    v.Property("CashierLevel", CashierLevel());
    v.Property("CashierHired", CashierHired());
    v.Property("CashierUpgraded", CashierUpgraded());
}

void ModelCashboxCourier::Awake() {
    if (Stacking::Core::VMStackableBatchMulti* shelf = batch.Get()) shelf->Capacity.SetValue(capacity);
    ChannelTrigger.AddListener<&ModelCashboxCourier::OnTrigger>(this);
    // Room for four overlapping hand-overs before the list has to grow.
    _handOvers.reserve(4);
}

void ModelCashboxCourier::OnEnable() { Set().Add(this); }
void ModelCashboxCourier::OnDisable() { Set().Remove(this); }

void ModelCashboxCourier::OnDestroy() {
    ChannelTrigger.RemoveListener<&ModelCashboxCourier::OnTrigger>(this);
    // The hand-overs end with the counter: what is still on its way goes back to its pool.
    for (HandOver& h : _handOvers)
        if (h.active) End(h, true);
    AViewModel::OnDestroy();
}

// Keeps _isVisit in step with the player's enter and exit signals; other trigger states leave it
// as it is.
void ModelCashboxCourier::OnTrigger(const TriggerSystem::SignalTrigger& signal) {
    // Only the player's own view model staffs the counter, not helpers or customers in the zone.
    TriggerSystem::TriggerInvoker* invoker = signal.Invoker();
    Player::ModelPlayer* player = Player::ModelPlayer::Container().Resolve(true).Get();
    if (!invoker || !player || invoker->VM() != static_cast<::Core::MVVM::AViewModel*>(player)) return;
    if (signal.State() == TriggerSystem::TriggerState::Enter) _isVisit = true;
    else if (signal.State() == TriggerSystem::TriggerState::Exit) _isVisit = false;
}

// Clamped at 0, so a negative table value gives an instant sale, not a negative progress.
float ModelCashboxCourier::Cooldown() const {
    if (!nodeCashierUpgrade.node.Get()) return 0.0f;
    return std::max(nodeCashierUpgrade.Value().cooldown, 0.0f);
}

// The player in the zone or a cashier node at level 1 or more is enough; without a node only the
// player staffs the counter.
bool ModelCashboxCourier::HasCashier() const {
    if (_isVisit) return true;
    auto* level = CashierLevel();
    return level && level->Value() >= 1;
}

void ModelCashboxCourier::Enqueue(ModelCourier& courier) {
    Pending = &courier;
    TriggerActive.SetValue(true);
}

// Only the pending courier can clear the counter; for another one this changes nothing and returns
// false. Service time goes back to 0, so the next courier never inherits part of a finished sale.
bool ModelCashboxCourier::Dequeue(ModelCourier& courier) {
    if (Pending.Get() != &courier) return false;
    Pending = engine::Ref<ModelCourier>();
    serviceTime = 0.0f;
    TriggerActive.SetValue(false);
    IsWorking.SetValue(false);
    SellCooldown.SetValue(0.0f);
    return true;
}

int32_t ModelCashboxCourier::CountOnShelf(const StackableDefinition* type) const {
    const Stacking::Core::VMStackableBatchMulti* shelf = batch.Get();
    if (!shelf) return 0;
    int32_t count = 0;
    for (const auto& ref : shelf->Items)
        if (const VMStackable* item = ref.Get(); item && (!type || item->Definition.Get() == type)) ++count;
    return count;
}

// Adds one frame's time per call, so it must run at most once a frame. A call without staff or
// with too few matching items adds nothing but keeps the time gathered, and the sale resumes where
// it stopped. With a cooldown of 2 s, 1.5 s of service gives a progress of 0.75; the last step may
// pass 1.
bool ModelCashboxCourier::CanSell(int32_t orderAmount, const StackableDefinition* type) {
    if (!HasCashier() || CountOnShelf(type) < orderAmount) return false;
    IsWorking.SetValue(true);
    serviceTime += engine::Time::deltaTime();
    const float cooldown = Cooldown();
    const float progress = cooldown > 0.0f ? serviceTime / cooldown : 1.0f;
    SellCooldown.SetValue(progress);
    return progress >= 1.0f;
}

void ModelCashboxCourier::Pay(const engine::Transform& source, int32_t amount) {
    if (Looting::ModelLootableBatch* coins = batchLootable.Get()) coins->Append(source, amount);
}

bool ModelCashboxCourier::HasOrder() const {
    const Stacking::Core::VMStackableBatchMulti* shelf = batch.Get();
    if (!shelf) return false;
    return std::any_of(shelf->allowed.begin(), shelf->allowed.end(), [](const engine::Ref<StackableDefinition>& type) {
        return CustomerSystem::CustomerShop::OrderVariantUnlocker::Unlocked(type.Get());
    });
}

// Counts the unlocked types, draws an index among them, then walks the list again to find it. The
// index falls only on unlocked types: with a pick of 1, the first unlocked type lowers it to 0 and
// the second is returned, however many locked ones lie between.
StackableDefinition* ModelCashboxCourier::DrawOrder() const {
    const Stacking::Core::VMStackableBatchMulti* shelf = batch.Get();
    if (!shelf) return nullptr;
    int count = 0;
    for (const auto& type : shelf->allowed)
        if (CustomerSystem::CustomerShop::OrderVariantUnlocker::Unlocked(type.Get())) ++count;
    if (count == 0) return nullptr;
    int pick = ::Core::Utils::Helper::Rnd().Range(0, count);
    for (const auto& type : shelf->allowed)
        if (CustomerSystem::CustomerShop::OrderVariantUnlocker::Unlocked(type.Get()) && pick-- == 0) return type.Get();
    return nullptr;
}

void ModelCashboxCourier::BeginHandOver(ModelCourier& courier) {
    HandOver* h = nullptr;
    // Finished slots are reused first. The pointer is taken after the list may have grown, since
    // growing moves the slots.
    for (HandOver& free : _handOvers)
        if (!free.active) {
            h = &free;
            break;
        }
    if (!h) h = &_handOvers.emplace_back();
    h->courier = &courier;
    h->items.clear();
    h->cost = 0;
    h->looted = 0;
    h->start = engine::Time::time();
    h->active = true;
    // The whole order leaves the shelf now, so an overlapping hand-over cannot take from it.
    const StackableDefinition* type = courier.OrderDefinition.Get();
    if (Stacking::Core::VMStackableBatchMulti* shelf = batch.Get()) {
        for (int32_t i = 0; i < courier.Amount; ++i) {
            VMStackable* item = nullptr;
            // A shelf that runs short ends the take early, and the cost covers only the items
            // really taken: 2 of 3 at 5 coins each come to 10.
            if (!shelf->TryExtractQuery([type](VMStackable& s) { return !type || s.Definition.Get() == type; }, item)) break;
            h->items.emplace_back(item);
            h->cost += itemCost.Value();
        }
    }
    // The first item leaves at once; Step sends each later one when the wait of the item before it
    // has run.
    if (!h->items.empty()) Send(*h, 0);
    Step(*h, h->start);
}

void ModelCashboxCourier::Send(HandOver& h, size_t index) {
    VMStackable* item = h.items[index].Get();
    ModelCourier* courier = h.courier.Get();
    if (!item) return;
    if (!courier) {
        item->Remove();
        return;
    }
    // Flies to a point one metre above the courier's position. The slot then drops its reference,
    // so End cannot remove an item that is already on its way.
    item->TweenRemove(courier->transform().position() + glm::vec3(0, 1, 0), false);
    h.items[index] = engine::Ref<VMStackable>();
}

// Times are measured from the start of the hand-over, not added up per frame, so they don't drift.
// For three items, sends fall at 0, 0.1 and 0.2 s, ItemLooted is emitted at 0.1, 0.2 and 0.3 s,
// and payment follows at 0.6 s.
void ModelCashboxCourier::Step(HandOver& h, double now) {
    const auto count = static_cast<int32_t>(h.items.size());
    const double elapsed = now - h.start + kTimeSlack;
    // A loop, so that a long frame catches up on every item that fell due in it.
    while (h.active && h.looted < count && elapsed >= kItemSeconds * (h.looted + 1)) {
        ++h.looted;
        if (ModelCourier* courier = h.courier.Get()) courier->ItemLooted.Emit();
        if (h.looted < count) Send(h, static_cast<size_t>(h.looted));
    }
    if (h.active && h.looted >= count && elapsed >= kItemSeconds * count + kPaySeconds) End(h, false);
}

// Closes a slot and pays its whole cost, even when items were still waiting. With returnRest the
// unsent items are removed as well; an empty take has cost 0 and pays nothing.
void ModelCashboxCourier::End(HandOver& h, bool returnRest) {
    h.active = false;
    for (auto& ref : h.items)
        if (VMStackable* item = ref.Get()) {
            if (returnRest) item->Remove();
            ref = engine::Ref<VMStackable>();
        }
    if (h.cost > 0) {
        ModelCourier* courier = h.courier.Get();
        // The coins start from the courier, or from the counter when the courier no longer exists.
        Pay(courier ? courier->transform() : transform(), h.cost);
    }
    // Drops the references but keeps the item list's memory for the next order.
    h.courier = engine::Ref<ModelCourier>();
    h.items.clear();
}

// Must run while the courier is still in place, since the payment starts from its transform. A
// courier without a running hand-over is left alone.
void ModelCashboxCourier::FinishHandOver(ModelCourier& courier) {
    for (HandOver& h : _handOvers)
        if (h.active && h.courier.Get() == &courier) End(h, true);
}

int32_t ModelCashboxCourier::RunningHandOvers() const {
    return static_cast<int32_t>(std::count_if(_handOvers.begin(), _handOvers.end(), [](const HandOver& h) { return h.active; }));
}

void ModelCashboxCourier::Update() {
    const double now = engine::Time::time();
    for (HandOver& h : _handOvers)
        if (h.active) Step(h, now);
}

}  // namespace Modules::Courier
