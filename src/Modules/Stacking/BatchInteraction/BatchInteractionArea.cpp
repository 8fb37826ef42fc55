/*
 * Moves at most one item per Interact call between a stack and this area's batch, provided the
 * given position is inside the area. The test uses world-axis bounds, calculated directly for
 * boxes and taken from ColliderBounds for other colliders. `interactionMode` sets the direction;
 * either way the receiver's CanAppend filters the extraction, so an item is picked only if the
 * other side accepts it.
 */
#include "Modules/Stacking/BatchInteraction/BatchInteractionArea.h"

#include <cmath>

#include "Modules/Stacking/Core/ColliderBounds.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::BatchInteraction::BatchInteractionArea, "BatchInteractionArea");

namespace Modules::Stacking::BatchInteraction {

namespace {
// box.bounds().Contains(point), with the same sums in the same order, without building the
// box and leaving at the first axis outside: every tick of an interactor asks it of every area.
bool InWorldBox(const engine::BoxCollider& box, glm::vec3 point) {
    const glm::mat4& m = box.transform().localToWorldMatrix();
    const glm::vec3 c = box.center;
    const glm::vec3 half = glm::abs(box.size * 0.5f);
    for (int axis = 0; axis < 3; ++axis) {
        const float center = (m[0][axis] * c.x + m[1][axis] * c.y) + (m[2][axis] * c.z + m[3][axis]);
        // Absolute matrix entries give the half-size of the world-aligned box around a rotated
        // one: a cube with half 1 turned 45 degrees about Y reaches about 0.71 + 0.71 = 1.41 along
        // X.
        const float extent = std::fabs(m[0][axis]) * half.x + std::fabs(m[1][axis]) * half.y +
                             std::fabs(m[2][axis]) * half.z;
        // Written as a negated inside test so that a NaN coordinate counts as outside; points on
        // the faces are inside.
        if (!(point[axis] >= center - extent && point[axis] <= center + extent)) return false;
    }
    return true;
}
}  // namespace

void BatchInteractionArea::Fields(engine::FieldVisitor& v) {
    MarkerEntity::Fields(v);
    v.Field("interactionMode", interactionMode);
}

engine::Collider& BatchInteractionArea::FindArea() {
    engine::Collider* c = GetComponent<engine::Collider>();
    if (!c) c = &gameObject().AddComponent<engine::BoxCollider>();
    _area.Reset(c);
    // Must change together with `_area`: null here sends Interact to the general bounds.
    _box = dynamic_cast<const engine::BoxCollider*>(c);
    return *c;
}

void BatchInteractionArea::Interact(Core::VMStack& stack) { Interact(stack, stack.transform().position()); }

void BatchInteractionArea::Interact(Core::VMStack& stack, glm::vec3 stackPosition) {
    engine::Collider& area = Area();
    if (_box ? !InWorldBox(*_box, stackPosition) : !Core::ColliderBounds(area).Contains(stackPosition)) return;
    Core::IBatch* batch = Batch();
    if (!batch) return;
    Core::VMStackable* item = nullptr;
    switch (interactionMode) {
        case BatchInteractionMode::Extract:
            if (batch->TryExtractQuery([&stack](Core::VMStackable& s) { return stack.CanAppend(s); }, item))
                stack.Append(*item);
            return;
        case BatchInteractionMode::Append:
            // Checked before the stack is queried, so a batch that takes no transfers pulls
            // nothing out of it.
            if (!batch->TakesTransfers()) return;
            if (stack.TryExtractQuery([batch](Core::VMStackable& s) { return batch->CanAppend(s); }, item))
                batch->Append(*item);
            return;
    }
}

}  // namespace Modules::Stacking::BatchInteraction
