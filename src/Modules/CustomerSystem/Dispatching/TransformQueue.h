#pragma once
// A line of places along the spline on this object: queued transforms, front first, stand at
// the shares step x index of the spline's length. Places clamp to 0..1 (a transform that is
// not queued, index -1, stands at the front; the seventh and later, with the default step, at
// the spline's end), also on a closed spline, so a line never wraps round to its front.
// Destroyed transforms drop out of the line. Without a spline every place is this object's
// own position.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Navigation/NavMeshTarget.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/Transform.h"

namespace Modules::CustomerSystem::Dispatching {

class TransformQueue : public ::Core::MVVM::ZelBehaviour {
public:
    float step = 0.2f;
    std::vector<engine::Ref<engine::Transform>> Queue;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override { Queue.reserve(32); }

    engine::SplineContainer* Spline() { return ResolveComponent<engine::SplineContainer>(false); }
    int Length() const;

    void Enqueue(engine::Transform& queueable);
    void Dequeue(engine::Transform& queueable);
    // Front 0; -1 when not queued. Counts live transforms only.
    int IndexOf(const engine::Transform& queueable) const;
    Navigation::NavMeshTarget GetPosition(const engine::Transform& queueable);
    // The place of a given index (see the header comment).
    Navigation::NavMeshTarget PlaceAt(int index);
    bool CheckReady(const engine::Transform& queueable) const { return IndexOf(queueable) <= 0; }

private:
    void DropDead();
};

}  // namespace Modules::CustomerSystem::Dispatching
