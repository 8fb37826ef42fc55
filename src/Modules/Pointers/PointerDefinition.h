#pragma once
// Guide pointers of one template, pooled, with one registry of which pointer serves which
// target (shared by every definition). Spawning for a target that already has a pointer
// returns the old one to its pool first; Remove returns the target's pointer and forgets the
// entry, so a second Remove finds nothing.
#include <unordered_map>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Pointers {

class APointer;

class PointerDefinition : public engine::Asset {
public:
    engine::Ref<APointer> prefab;

    static std::unordered_map<const engine::Transform*, engine::Ref<APointer>>& Pointers();

    void Fields(engine::FieldVisitor& v) override;

    APointer& Spawn(engine::Transform& target);
    bool Remove(const engine::Transform* target);
};

}  // namespace Modules::Pointers
