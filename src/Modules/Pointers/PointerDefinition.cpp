/*
 * Spawn takes a pointer from the prefab's pool, binds it to the target and registers it; Remove
 * undoes this and keeps the emptied map node for a later Spawn. The registry is shared by all
 * definitions, while the spare nodes belong to each one.
 */
#include "Modules/Pointers/PointerDefinition.h"

#include "Core/Pooling/PrefabPool.h"
#include "Modules/Pointers/APointer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Pointers::PointerDefinition, "PointerDefinition");

namespace Modules::Pointers {

std::unordered_map<const engine::Transform*, engine::Ref<APointer>>& PointerDefinition::Pointers() {
    static std::unordered_map<const engine::Transform*, engine::Ref<APointer>> pointers;
    return pointers;
}

void PointerDefinition::Fields(engine::FieldVisitor& v) {
    engine::Asset::Fields(v);
    v.Field("prefab", prefab);
}

APointer& PointerDefinition::Spawn(engine::Transform& target) {
    // Must come first: inserting a node whose key is already present would fail and leave the new
    // pointer unregistered. It may also supply the spare node used below.
    Remove(&target);
    APointer& pointer = Core::Pooling::PrefabPool<APointer>::Instance(*prefab).Spawn();
    pointer.Init(*this, target);
    if (_spareEntries.empty()) {
        Pointers()[&target] = engine::Ref<APointer>(&pointer);
    } else {
        Registry::node_type entry = std::move(_spareEntries.back());
        _spareEntries.pop_back();
        entry.key() = &target;
        entry.mapped() = engine::Ref<APointer>(&pointer);
        Pointers().insert(std::move(entry));
    }
    return pointer;
}

bool PointerDefinition::Remove(const engine::Transform* target) {
    auto& pointers = Pointers();
    auto it = pointers.find(target);
    if (it == pointers.end()) return false;
    APointer* pointer = it->second.Get();
    _spareEntries.push_back(pointers.extract(it));
    // Clears the spare node's reference to the old pointer, which is why that pointer was read
    // beforehand.
    _spareEntries.back().mapped() = engine::Ref<APointer>();
    // False here does not mean the registry is unchanged: the entry is already gone.
    if (!pointer) return false;
    // Back to the pool of the template it came from.
    PointerDefinition* from = pointer->Definition.Get();
    // Any definition can remove another's pointer, so the pool is chosen by the pointer's own
    // definition, with this one's prefab as the fallback.
    APointer* templatePointer = from ? from->prefab.Get() : prefab.Get();
    if (!templatePointer) return false;
    Core::Pooling::PrefabPool<APointer>::Instance(*templatePointer).Remove(pointer);
    return true;
}

}  // namespace Modules::Pointers
