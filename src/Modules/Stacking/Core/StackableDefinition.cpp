/*
 * Turns an item kind into live items and back, going through the pool kept for the kind's
 * template.
 */
#include "Modules/Stacking/Core/StackableDefinition.h"

#include "Core/Pooling/PoolingExt.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Stacking::Core::StackableDefinition, "StackableDefinition");

namespace Modules::Stacking::Core {

void StackableDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("prefab", prefab);
    v.Field("icon", icon);
    v.Field("weight", weight);
}

VMStackable* StackableDefinition::Spawn() {
    VMStackable* templ = prefab.Get();
    if (!templ) {
        if (!_warned) engine::Log::Warning("StackableDefinition " + id() + " has no item template; nothing is spawned.");
        _warned = true;
        return nullptr;
    }
    VMStackable& item = ::Core::Pooling::PoolingExt::SpawnPoolable(*templ);
    // A pooled item may carry scale, upgrades and visibility from its last use; Build resets them
    // before the caller sees it.
    item.Build(this);
    return &item;
}

void StackableDefinition::Remove(VMStackable& instance) {
    // Ended first, so the stack or batch it was flying to is released before the item can be
    // spawned again.
    instance.EndFlight();
    if (VMStackable* templ = prefab.Get()) ::Core::Pooling::PoolingExt::RemovePoolable(*templ, &instance);
}

}  // namespace Modules::Stacking::Core
