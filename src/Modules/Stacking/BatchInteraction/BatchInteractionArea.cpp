#include "Modules/Stacking/BatchInteraction/BatchInteractionArea.h"

#include "Modules/Stacking/Core/ColliderBounds.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::BatchInteraction::BatchInteractionArea, "BatchInteractionArea");

namespace Modules::Stacking::BatchInteraction {

void BatchInteractionArea::Fields(engine::FieldVisitor& v) {
    MarkerEntity::Fields(v);
    v.Field("interactionMode", interactionMode);
}

engine::Collider& BatchInteractionArea::FindArea() {
    engine::Collider* c = GetComponent<engine::Collider>();
    if (!c) c = &gameObject().AddComponent<engine::BoxCollider>();
    _area.Reset(c);
    _box = dynamic_cast<const engine::BoxCollider*>(c);
    return *c;
}

engine::Bounds BatchInteractionArea::AreaBounds() {
    engine::Collider& area = Area();
    return _box ? _box->bounds() : Core::ColliderBounds(area);
}

void BatchInteractionArea::Interact(Core::VMStack& stack) { Interact(stack, stack.transform().position()); }

void BatchInteractionArea::Interact(Core::VMStack& stack, glm::vec3 stackPosition) {
    if (!AreaBounds().Contains(stackPosition)) return;
    Core::IBatch* batch = Batch();
    if (!batch) return;
    Core::VMStackable* item = nullptr;
    switch (interactionMode) {
        case BatchInteractionMode::Extract:
            if (batch->TryExtractQuery([&stack](Core::VMStackable& s) { return stack.CanAppend(s); }, item))
                stack.Append(*item);
            return;
        case BatchInteractionMode::Append:
            if (!batch->TakesTransfers()) return;
            if (stack.TryExtractQuery([batch](Core::VMStackable& s) { return batch->CanAppend(s); }, item))
                batch->Append(*item);
            return;
    }
}

}  // namespace Modules::Stacking::BatchInteraction
