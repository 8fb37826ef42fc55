#pragma once
// The zone of a batch in which a carrier's stack exchanges items with it, one item per
// interactor tick. Membership is the stack's position inside the collider's world box (read
// fresh). Extract gives the batch's last item the stack can take; Append takes the stack's
// topmost item the batch accepts, and moves nothing into a full batch unless the batch's owner
// marked it to take items whatever its fullness. Any carrier with an interactor is served.
#include "Core/DependencyManagement/MarkerEntity.h"
#include "Modules/Stacking/BatchInteraction/BatchInteractionMode.h"
#include "Modules/Stacking/Core/IBatch.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/Bounds.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"

namespace Modules::Stacking::BatchInteraction {

class BatchInteractionArea : public ::Core::DependencyManagement::MarkerEntity<BatchInteractionArea> {
public:
    BatchInteractionMode interactionMode = BatchInteractionMode::Append;

    void Fields(engine::FieldVisitor& v) override;

    Core::IBatch* Batch() { return ResolveParent<Core::IBatch>(); }
    engine::Collider& Area() {
        if (engine::Collider* cached = _area.Get()) return *cached;
        return FindArea();
    }

    void Interact(Core::VMStack& stack);
    // The same with the stack's world position read once by the caller (an interactor's tick
    // visits every area with the same stack).
    void Interact(Core::VMStack& stack, glm::vec3 stackPosition);

private:
    engine::Collider& FindArea();

    engine::Ref<engine::Collider> _area;
    const engine::BoxCollider* _box = nullptr;  // the cached area when it is a box

};

}  // namespace Modules::Stacking::BatchInteraction
