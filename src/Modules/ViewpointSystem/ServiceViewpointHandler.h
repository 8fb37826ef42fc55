#pragma once
// The camera rig: follows the most recently focused viewpoint still on its stack, late in every
// frame, at the viewpoint's speed. Zoom areas and the screen's shape scale the distance. It also
// answers whether a world point is on screen (the bottom edge has no margin, the others 0.05;
// behind the camera is never on screen).
#include <list>

#include <glm/vec3.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "Modules/ViewpointSystem/ZoomOverrideArea.h"
#include "engine/Object.h"
#include "engine/Rendering/Camera.h"

namespace Modules::ViewpointSystem {

class ServiceViewpointHandler : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::SingleContainer<ServiceViewpointHandler>& Container();
    static Core::DependencyManagement::EntitySet<ZoomOverrideArea>& ZoomAreas() { return ZoomOverrideArea::Set(); }

    std::list<engine::Ref<Viewpoint>> States;
    float Zoom = 1.0f;

    engine::Camera* Camera() { return ResolveComponent<engine::Camera>(false); }

    void Focus(Viewpoint& viewpoint);
    void Forget(Viewpoint& viewpoint);
    bool Contains(const Viewpoint& viewpoint) const;
    void Warp(Viewpoint& viewpoint);
    // The head of the stack; none when empty.
    Viewpoint* CurrentState() const;

    // Screen height / width, at least 1.7 (also for a zero width).
    static float AspectRatio();
    static float AspectRatio(int width, int height);
    float Distance() const;

    bool CanSee(const glm::vec3& position);
    bool CanSee(const engine::Transform& target);
    bool CantSee(const glm::vec3& position) { return !CanSee(position); }
    bool CantSee(const engine::Transform& target) { return !CanSee(target); }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void AdvanceZoom(float t);
};

}  // namespace Modules::ViewpointSystem
