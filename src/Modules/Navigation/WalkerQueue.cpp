/*
 * Keeps walkers in arrival order and derives each waiting place from the walker's index. Removing
 * one therefore moves everybody behind it up a place with no further bookkeeping. Checkout needs
 * both the first index and physical arrival at the start of the spline.
 */
#include "Modules/Navigation/WalkerQueue.h"

#include <algorithm>

#include "Core/Utils/Helper.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::WalkerQueue, "WalkerQueue");

namespace Modules::Navigation {

using Customers::IQueueable;

void WalkerQueue::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("step", step);
}

void WalkerQueue::Enqueue(IQueueable& walker) {
    // Joining twice keeps the old place.
    if (IndexOf(walker) >= 0) return;
    Queue.emplace_back(&walker);
}

void WalkerQueue::Dequeue(IQueueable& walker) {
    const int index = IndexOf(walker);
    if (index >= 0) Queue.erase(Queue.begin() + index);
}

int WalkerQueue::IndexOf(const IQueueable& walker) const {
    for (size_t i = 0; i < Queue.size(); ++i)
        if (Queue[i].Get() == &walker) return static_cast<int>(i);
    return -1;
}

glm::vec3 WalkerQueue::PointAt(float t) {
    const engine::SplineContainer* spline = Spline();
    // Without a spline, every place is the queue object's own position.
    return spline ? spline->EvaluatePosition(std::clamp(t, 0.0f, 1.0f)) : transform().position();
}

glm::vec3 WalkerQueue::WaitPosition(const IQueueable& walker) {
    // With step 0.1, index 3 waits at parameter 0.3; indexes past 10 share the spline's end.
    return PointAt(step * static_cast<float>(IndexOf(walker)));
}

bool WalkerQueue::AtFront(IQueueable& walker) {
    const engine::NavMeshAgent* agent = walker.Agent();
    // An agent may halt its stopping distance short of the point, so 0.5 gives a radius of 0.6.
    const float radius = (agent ? agent->stoppingDistance : 0.0f) + 0.1f;
    return ::Core::Utils::Helper::WithinRadius(walker.Tf().position(), PointAt(0.0f), radius);
}

bool WalkerQueue::CanCheckout(IQueueable& walker) {
    return IndexOf(walker) == 0 && AtFront(walker);
}

bool WalkerQueue::CheckoutReady() {
    // An empty queue or a destroyed front walker means not ready.
    IQueueable* front = Queue.empty() ? nullptr : Queue.front().Get();
    return front && AtFront(*front);
}

}  // namespace Modules::Navigation
