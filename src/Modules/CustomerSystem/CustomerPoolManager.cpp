/*
 * Spawns customers of one kind while its timer, unlock condition and maximum allow, and takes them
 * back when they leave. Tick decides and Spawn lists the new customer in Current, whose size is
 * the count compared with the maximum. Remove and Forget both go through Erase, but Remove also
 * returns the customer to the template's pool.
 */
#include "Modules/CustomerSystem/CustomerPoolManager.h"

#include <algorithm>
#include <string>

#include "Core/Pooling/PoolingExt.h"
#include "Core/Utils/Helper.h"
#include "Modules/CustomerSystem/ACustomer.h"
#include "Modules/CustomerSystem/CustomerSpawnPoint.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::CustomerSystem::CustomerPoolManager, "CustomerPoolManager");

namespace Modules::CustomerSystem {

void CustomerPoolManager::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("prefab", prefab);
    v.Field("timer", timer);
    v.Field("unlockCondition", unlockCondition);
    v.Field("maxAmount", maxAmount);
}

void CustomerPoolManager::OnEnable() { Current.reserve(16); }

int32_t CustomerPoolManager::MaxAmount() const {
    if (!maxAmount.node.Get()) return ::Core::Utils::Helper::ElementAtClamped(maxAmount.levels, 0);
    return maxAmount.Value();
}

void CustomerPoolManager::Tick(CustomerSpawnPoint& point) {
    if (timer.IsWaiting()) return;
    if (!unlockCondition.Ok()) return;
    if (CurrentCount() < MaxAmount() && CheckExtraCondition()) {
        // A failed spawn skips the reset, so the next tick tries again without a new cooldown.
        if (!Spawn(point)) return;
        timer.Reset();
    }
}

ACustomer* CustomerPoolManager::Spawn(CustomerSpawnPoint& point) {
    ACustomer* templateCustomer = prefab.Get();
    if (!templateCustomer) return nullptr;
    ACustomer& customer = ::Core::Pooling::PoolingExt::SpawnPoolable(*templateCustomer);
    // Listed before Init, so a customer that leaves during its own Init can already be found by
    // Remove.
    Current.emplace_back(&customer);
    LogCount("Customer spawned: ");
    customer.Init(*this, point);
    return &customer;
}

bool CustomerPoolManager::Contains(const ACustomer& customer) const {
    return std::any_of(Current.begin(), Current.end(), [&](const engine::Ref<ACustomer>& c) { return c.Get() == &customer; });
}

bool CustomerPoolManager::Erase(const ACustomer& customer) {
    // Dead entries go too: a customer destroyed without leaving must not hold a place.
    bool found = false;
    // One pass drops the customer and the dead entries; found reports just the customer, so
    // sweeping dead entries alone returns false.
    std::erase_if(Current, [&](const engine::Ref<ACustomer>& c) {
        ACustomer* live = c.Get();
        if (live == &customer) found = true;
        return !live || live == &customer;
    });
    return found;
}

void CustomerPoolManager::Remove(ACustomer& customer) {
    // A second Remove of the same customer stops here, so it is not pooled twice.
    if (!Erase(customer)) return;
    LogCount("Customer left: ");
    if (ACustomer* templateCustomer = prefab.Get()) ::Core::Pooling::PoolingExt::RemovePoolable(*templateCustomer, &customer);
}

void CustomerPoolManager::Forget(ACustomer& customer) {
    if (Erase(customer)) LogCount("Customer left: ");
}

void CustomerPoolManager::LogCount(const char* what) const {
    // Checked first, so the message is not built when it would not be logged.
    if (!engine::Log::Enabled(engine::LogLevel::Info)) return;
    engine::Log::Info(std::string(what) + id() + " (" + std::to_string(CurrentCount()) + "/" +
                      std::to_string(MaxAmount()) + ")");
}

}  // namespace Modules::CustomerSystem
