/*
 * Records a definition as unlocked when the bound integer is positive, and answers whether a type
 * has been unlocked. OnValue writes into a set held by the running engine and the static Unlocked
 * reads that same set, so callers need no unlocker instance.
 */
#include "Modules/CustomerSystem/CustomerShop/OrderVariantUnlocker.h"

#include <algorithm>

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::CustomerShop::OrderVariantUnlocker, "OrderVariantUnlocker");

namespace Modules::CustomerSystem::CustomerShop {

using Stacking::Core::StackableDefinition;

bool OrderVariantUnlocker::UnlockedSet::Contains(const StackableDefinition* type) const {
    return type && std::find(_types.begin(), _types.end(), type) != _types.end();
}

void OrderVariantUnlocker::UnlockedSet::Add(const StackableDefinition* type) {
    // The duplicate check keeps repeated level changes, say 1 then 2, from growing the list.
    if (type && !Contains(type)) _types.push_back(type);
}

void OrderVariantUnlocker::Fields(engine::FieldVisitor& v) {
    ABindingData::Fields(v);
    v.Field("definition", definition);
}

void OrderVariantUnlocker::OnValue(const int32_t& value) {
    // A value falling back to 0 is ignored here, so it does not undo an earlier unlock.
    if (value <= 0 || !definition.Get()) return;
    engine::Engine::Current().Facility<UnlockedSet>().Add(definition.Get());
}

bool OrderVariantUnlocker::Unlocked(const StackableDefinition* type) {
    engine::Engine* running = engine::Engine::TryCurrent();
    if (!running) return false;
    const UnlockedSet* set = running->FindFacility<UnlockedSet>();
    // No set at all reads as locked.
    return set && set->Contains(type);
}

}  // namespace Modules::CustomerSystem::CustomerShop
