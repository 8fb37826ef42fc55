#pragma once
// Guide pointers of one template, pooled, with one registry of which pointer serves which
// target (shared by every definition). Spawning for a target that already has a pointer
// returns the old one to its pool first; Remove returns the target's pointer and forgets the
// entry, so a second Remove finds nothing. A forgotten entry's storage is kept by the definition
// that removed it for its next spawn, so a target served again and again allocates nothing.
#include <unordered_map>
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Pointers {

class APointer;

class PointerDefinition : public engine::Asset {
public:
    engine::Ref<APointer> prefab;

    using Registry = std::unordered_map<const engine::Transform*, engine::Ref<APointer>>;
    static Registry& Pointers();

    void Fields(engine::FieldVisitor& v) override;

    APointer& Spawn(engine::Transform& target);
    bool Remove(const engine::Transform* target);

private:
    std::vector<Registry::node_type> _spareEntries;
};

}  // namespace Modules::Pointers
