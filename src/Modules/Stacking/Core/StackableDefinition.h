#pragma once
// One kind of item: its pooled template, icon and weight. Containers compare kinds by identity.
// A kind without a template spawns nothing and warns once.
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::Stacking::Core {

class VMStackable;

class StackableDefinition : public ::Core::Utils::ScriptableObjectWithGuid {
public:
    engine::Ref<VMStackable> prefab;
    engine::Ref<engine::Sprite> icon;
    float weight = 0;

    void Fields(engine::FieldVisitor& v) override;

    // A built item from the template's pool, or none (with one warning) without a template.
    VMStackable* Spawn();
    // Ends the item's flight and returns it to its pool.
    void Remove(VMStackable& instance);

private:
    bool _warned = false;
};

}  // namespace Modules::Stacking::Core
