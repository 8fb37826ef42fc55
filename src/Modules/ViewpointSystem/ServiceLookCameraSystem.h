#pragma once
// Turns every billboard to the rig's rotation once per frame with one parallel transform job:
// scheduled in the update step with the rig's pose of the previous frame, completed in the
// late step. The list is rebuilt after an enable only, never on a frame whose count is a
// multiple of 16. Without a rig the frame is skipped (one warning).
#include "Core/DependencyManagement/EntitySet.h"
#include "Modules/ViewpointSystem/LookCameraComponent.h"
#include "engine/Behaviour.h"
#include "engine/Jobs/TransformAccessArray.h"

namespace Modules::ViewpointSystem {

class ServiceViewpointHandler;

class ServiceLookCameraSystem : public engine::Behaviour {
public:
    static Core::DependencyManagement::EntitySet<LookCameraComponent>& LookCameraComponents() {
        return LookCameraComponent::Set();
    }
    // A billboard was enabled since the last rebuild. Kept in the locator's storage of this type.
    static bool& IsDirty();

    static ServiceViewpointHandler* ViewpointHandler();

    void TickNative();
    int ListLength() const { return _native.length(); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::JobHandle _jobHandle;
    engine::TransformAccessArray _native;
    std::vector<engine::Transform*> _buffer;
    bool _warned = false;
};

}  // namespace Modules::ViewpointSystem
