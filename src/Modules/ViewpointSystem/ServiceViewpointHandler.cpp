/*
 * Moves the camera rig towards the viewpoint at the front of a list of weak references. Focus and
 * Forget edit that list, and LateUpdate reads its first live entry, eases Zoom, then eases
 * position and rotation towards the pose. Warp takes the same target in one step.
 */
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/Rendering/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::ServiceViewpointHandler, "ServiceViewpointHandler");

namespace Modules::ViewpointSystem {

namespace {
// Normalised linear interpolation along the shorter arc, t not clamped.
glm::quat NlerpUnclamped(glm::quat a, glm::quat b, float t) {
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const glm::quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    const float length = glm::length(q);
    // A zero-length blend has no direction to normalise, so the start rotation is returned.
    return length > 0.0f ? q / length : a;
}
}  // namespace

Core::DependencyManagement::SingleContainer<ServiceViewpointHandler>& ServiceViewpointHandler::Container() {
    return Core::DependencyManagement::ZelLocator::Single<ServiceViewpointHandler>();
}

void ServiceViewpointHandler::Awake() { Container().Attach(this); }
void ServiceViewpointHandler::OnDestroy() { Container().Detach(this); }

void ServiceViewpointHandler::Focus(Viewpoint& viewpoint) {
    // Removing it first keeps a viewpoint in the list at most once; focusing it again moves it to
    // the front.
    Forget(viewpoint);
    States.emplace_front(&viewpoint);
}

void ServiceViewpointHandler::Forget(Viewpoint& viewpoint) {
    // Entries whose viewpoint has died are dropped in the same pass.
    States.remove_if([&](const engine::Ref<Viewpoint>& v) { return v.Get() == &viewpoint || !v.IsAlive(); });
}

bool ServiceViewpointHandler::Contains(const Viewpoint& viewpoint) const {
    return std::any_of(States.begin(), States.end(), [&](const engine::Ref<Viewpoint>& v) { return v.Get() == &viewpoint; });
}

Viewpoint* ServiceViewpointHandler::CurrentState() const {
    // Dead entries can linger until the next Focus or Forget, so they are skipped here.
    for (const auto& v : States)
        if (Viewpoint* live = v.Get()) return live;
    return nullptr;
}

float ServiceViewpointHandler::AspectRatio() { return AspectRatio(engine::Screen::width(), engine::Screen::height()); }

float ServiceViewpointHandler::AspectRatio(int width, int height) {
    if (width <= 0) return 1.7f;
    // A 1080 by 1920 screen gives about 1.78; a 1920 by 1080 one gives 0.56 and is raised to 1.7.
    return std::max(static_cast<float>(height) / static_cast<float>(width), 1.7f);
}

float ServiceViewpointHandler::Distance() const {
    const Viewpoint* current = CurrentState();
    // A distance of 20 at Zoom 1 and ratio 1.7 puts the camera 34 units back.
    return current ? current->distance * Zoom * AspectRatio() : 0.0f;
}

void ServiceViewpointHandler::Warp(Viewpoint& viewpoint) {
    // Distance reads the current viewpoint, so the focus has to change before the position is
    // computed. Zoom is not touched and goes on easing in LateUpdate.
    Focus(viewpoint);
    engine::Transform& pose = viewpoint.transform();
    transform().SetPositionAndRotation(pose.position() - pose.forward() * Distance(), pose.rotation());
}

void ServiceViewpointHandler::AdvanceZoom(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Needs a live current viewpoint; LateUpdate checks for one before calling.
    const glm::vec3 at = CurrentState()->transform().position();
    for (ZoomOverrideArea* area : ZoomAreas()) {
        if (area->Contains(at)) {
            // With Zoom 1, an area zoom of 2 and t 0.25, Zoom becomes 1.25. The first containing
            // area in the set's order ends the search.
            Zoom += (area->zoom - Zoom) * t;
            return;
        }
    }
    // Outside every area the zoom eases back to 1.
    Zoom += (1.0f - Zoom) * t;
}

void ServiceViewpointHandler::LateUpdate() {
    Viewpoint* current = CurrentState();
    if (!current) return;
    const float t = current->speed * engine::Time::deltaTime();
    // Done before Distance is used, so this frame's target already has the new zoom.
    AdvanceZoom(t);
    engine::Transform& pose = current->transform();
    const glm::vec3 target = pose.position() - pose.forward() * Distance();
    engine::Transform& rig = transform();
    const glm::vec3 position = rig.position() + (target - rig.position()) * std::clamp(t, 0.0f, 1.0f);
    // Both fractions are clamped: a long frame lands on the pose instead of overshooting it.
    const glm::quat rotation = NlerpUnclamped(rig.rotation(), pose.rotation(), std::clamp(t, 0.0f, 1.0f));
    rig.SetPositionAndRotation(position, rotation);
}

bool ServiceViewpointHandler::CanSee(const glm::vec3& position) {
    engine::Camera* camera = Camera();
    if (!camera) return false;
    const glm::vec3 p = camera->WorldToViewportPoint(position);
    if (p.z < 0.0f) return false;
    // The limits themselves count as visible: x of 0.05 passes, 0.04 does not.
    return !(p.y < 0.0f || p.y > 0.95f || p.x < 0.05f || p.x > 0.95f);
}

bool ServiceViewpointHandler::CanSee(const engine::Transform& target) { return CanSee(target.position()); }

}  // namespace Modules::ViewpointSystem
