#pragma once
// Walkers lined up along the spline on this object, the front of the queue at the spline's
// start. Neighbours stand `step` apart in spline parameter; places past the spline's end are
// clamped to it (a closed spline would wrap them to the front). Only the front walker may check
// out, once it stands strictly within its agent's stopping distance + 0.1 m of the start on the
// floor; a walker that is not queued never may.
#include <vector>

#include <glm/glm.hpp>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Customers/IQueueable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Splines/SplineContainer.h"

namespace Modules::Navigation {

class WalkerQueue : public ::Core::MVVM::ZelBehaviour {
public:
    float step = 0.2f;  // spline parameter between neighbours [0..1]
    std::vector<engine::Ref<Customers::IQueueable>> Queue;  // index 0 is the front

    void Fields(engine::FieldVisitor& v) override;

    engine::SplineContainer* Spline() { return ResolveComponent<engine::SplineContainer>(false); }
    int Length() const { return static_cast<int>(Queue.size()); }

    void Enqueue(Customers::IQueueable& walker);
    void Dequeue(Customers::IQueueable& walker);
    int IndexOf(const Customers::IQueueable& walker) const;
    glm::vec3 WaitPosition(const Customers::IQueueable& walker);
    bool CanCheckout(Customers::IQueueable& walker);
    bool CheckoutReady();

private:
    glm::vec3 PointAt(float t);
    bool AtFront(Customers::IQueueable& walker);
};

}  // namespace Modules::Navigation
