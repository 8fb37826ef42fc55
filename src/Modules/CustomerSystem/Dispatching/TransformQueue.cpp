/*
 * Keeps a line of transforms and turns a transform's rank in it into a place on the spline.
 * Enqueue and Dequeue clear out destroyed entries, while the const readers skip them, so a dead
 * entry takes up no place even before it is erased.
 */
#include "Modules/CustomerSystem/Dispatching/TransformQueue.h"

#include <algorithm>

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::Dispatching::TransformQueue, "TransformQueue");

namespace Modules::CustomerSystem::Dispatching {

void TransformQueue::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("step", step);
}

int TransformQueue::Length() const {
    return static_cast<int>(std::count_if(Queue.begin(), Queue.end(), [](const auto& t) { return t.IsAlive(); }));
}

void TransformQueue::DropDead() {
    std::erase_if(Queue, [](const engine::Ref<engine::Transform>& t) { return !t.IsAlive(); });
}

// Queueing a transform twice keeps its first place, so a repeated call does not send it to the
// back.
void TransformQueue::Enqueue(engine::Transform& queueable) {
    DropDead();
    if (IndexOf(queueable) >= 0) return;
    Queue.emplace_back(&queueable);
}

void TransformQueue::Dequeue(engine::Transform& queueable) {
    std::erase_if(Queue, [&](const engine::Ref<engine::Transform>& t) { return !t.IsAlive() || t.Get() == &queueable; });
}

int TransformQueue::IndexOf(const engine::Transform& queueable) const {
    int index = 0;
    for (const auto& t : Queue) {
        const engine::Transform* live = t.Get();
        // A dead entry does not advance the index, so those behind it move up at once.
        if (!live) continue;
        if (live == &queueable) return index;
        ++index;
    }
    return -1;
}

Navigation::NavMeshTarget TransformQueue::GetPosition(const engine::Transform& queueable) {
    return PlaceAt(IndexOf(queueable));
}

Navigation::NavMeshTarget TransformQueue::PlaceAt(int index) {
    engine::SplineContainer* spline = Spline();
    if (!spline) return Navigation::NavMeshTarget(transform().position(), glm::vec3(0.0f), false, false);
    // With step 0.2, index 3 gives 0.6, and index -1 gives -0.2, which clamps to 0.
    const float t = std::clamp(step * static_cast<float>(index), 0.0f, 1.0f);
    glm::vec3 position, tangent, up;
    spline->Evaluate(t, position, tangent, up);
    // The index grows along the spline, so the negated tangent points back towards the front of
    // the line.
    return Navigation::NavMeshTarget(position, -tangent, false, false);
}

}  // namespace Modules::CustomerSystem::Dispatching
