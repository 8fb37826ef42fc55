/*
 * Credits pick-ups to the wallet and reports them to the looter later. OnLoot pays
 * ServiceInventory at once and queues a due time; Update emits one OnLootable for each time that
 * has passed.
 */
#include "Modules/Looting/ComponentLootInventory.h"

#include <cmath>
#include <limits>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Looting/ServiceInventory.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::ComponentLootInventory, "ComponentLootInventory");

namespace Modules::Looting {

void ComponentLootInventory::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("channelIncome", channelIncome);
}

void ComponentLootInventory::Awake() {
    _due.reserve(64);
    _looter.Reset(VM());
    if (ILooter* looter = _looter.Get()) looter->ChannelLoot().AddListener<&ComponentLootInventory::OnLoot>(this);
}

void ComponentLootInventory::OnDestroy() {
    if (ILooter* looter = _looter.Get()) looter->ChannelLoot().RemoveListener<&ComponentLootInventory::OnLoot>(this);
}

int32_t ComponentLootInventory::Income(int32_t amount) const {
    const double factor = channelIncome.node ? channelIncome.Value() : 1.0f;
    // Rounds up: 7 coins at 1.5 give 10.5, credited as 11. Without a node the factor is 1.
    const double credit = std::ceil(static_cast<double>(amount) * factor);
    // The negated test also catches NaN. Both limits are checked before the cast, which is
    // undefined for values outside the 32-bit range.
    if (!(credit > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (credit >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(credit);
}

void ComponentLootInventory::OnLoot(const SignalLoot& signal) {
    if (const LootableDefinition* currency = signal.Definition()) {
        ServiceInventory& wallet = *Core::DependencyManagement::ZelLocator::Resolve<ServiceInventory>().Get();
        wallet.Receive(*currency, Income(signal.Amount()), LootTransactionReason::Other);
    }
    // Queued even when the signal has no currency, so OnLootable still fires for it.
    _due.push_back(engine::Time::time() + Delay);
}

void ComponentLootInventory::Update() {
    if (_due.empty()) return;
    const double now = engine::Time::time() + 1e-9;
    size_t done = 0;
    while (done < _due.size() && _due[done] <= now) ++done;
    if (done == 0) return;
    // Removed before emitting, so a listener that causes another pick-up appends to a settled
    // queue. If the looter is gone, the due notices are dropped.
    _due.erase(_due.begin(), _due.begin() + static_cast<std::ptrdiff_t>(done));
    ILooter* looter = _looter.Get();
    if (!looter) return;
    for (size_t i = 0; i < done; ++i) looter->OnLootable().Emit();
}

}  // namespace Modules::Looting
