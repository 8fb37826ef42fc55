#pragma once
// A zone that turns a walker standing in it towards `lookTarget`; the newest enabled area
// containing the walker wins.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Navigation {

class LookOverrideArea : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Transform> lookTarget;

    static Core::DependencyManagement::EntitySet<LookOverrideArea>& Set();

    engine::Collider* Hitbox() { return ResolveComponent<engine::Collider>(false); }

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the point is inside; false (one warning) without a collider.
    bool Contains(const glm::vec3& point);

private:
    bool _warned = false;
};

}  // namespace Modules::Navigation
