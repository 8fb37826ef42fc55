#pragma once
// Gives authored objects the rig: every operation forwards to the live rig, made from the
// template when none is alive.
#include "Core/DependencyManagement/GlobalServiceDefinition.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"

namespace Modules::ViewpointSystem {

class ViewpointHandlerDefinition : public Core::DependencyManagement::GlobalServiceDefinition<ServiceViewpointHandler> {
public:
    Viewpoint* Current() { return Instance().CurrentState(); }
    engine::Camera* GetCamera() { return Instance().Camera(); }
    void Focus(Viewpoint& v) { Instance().Focus(v); }
    void Forget(Viewpoint& v) { Instance().Forget(v); }
    bool Contains(const Viewpoint& v) { return Instance().Contains(v); }
    bool CanSee(const engine::Transform& t) { return Instance().CanSee(t); }
    bool CanSee(const glm::vec3& p) { return Instance().CanSee(p); }
    bool CantSee(const engine::Transform& t) { return Instance().CantSee(t); }
    bool CantSee(const glm::vec3& p) { return Instance().CantSee(p); }
    void Warp(Viewpoint& v) { Instance().Warp(v); }
};

}  // namespace Modules::ViewpointSystem
