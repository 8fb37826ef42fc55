#pragma once
// A guide pointer attached to a target: while the target is on screen it hovers over it,
// otherwise it moves to the edge (or around the camera's focus) and turns towards it. A pointer
// whose target died goes back to its pool; one destroyed outside the pool only leaves the
// registry. Without a camera rig the frame is skipped (one warning).
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::ViewpointSystem {
class ServiceViewpointHandler;
}

namespace Modules::Pointers {

class PointerDefinition;

class APointer : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<PointerDefinition> Definition;
    engine::Ref<engine::Transform> Target;

    static ViewpointSystem::ServiceViewpointHandler* ViewpointHandler();
    engine::Transform* CameraPosition();
    engine::Transform* CameraFocus();

    void Init(PointerDefinition& definition, engine::Transform& target);
    virtual void TrackVisible() = 0;
    virtual void TrackInvisible() = 0;

    void Update() override;
    void OnDestroy() override;

    // new = current + (goal - current) x clamp(dt x rate, 0, 1)
    static glm::vec3 Follow(const glm::vec3& current, const glm::vec3& goal, float rate);
    static glm::quat Follow(const glm::quat& current, const glm::quat& goal, float rate);

protected:
    APointer() = default;

private:
    bool _warned = false;
};

}  // namespace Modules::Pointers
