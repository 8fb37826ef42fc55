#pragma once
// A zone that scales the camera distance while the followed viewpoint stands in its collider's
// world box; the newest enabled area containing it decides.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"

namespace Modules::ViewpointSystem {

class ZoomOverrideArea : public Core::MVVM::ZelBehaviour {
public:
    float zoom = 1.0f;

    static Core::DependencyManagement::EntitySet<ZoomOverrideArea>& Set();

    engine::Collider* Hitbox() { return ResolveComponent<engine::Collider>(false); }

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the point is inside; false (one warning) without a collider.
    bool Contains(const glm::vec3& point);

private:
    bool _warned = false;
};

}  // namespace Modules::ViewpointSystem
