/*
 * Runs the billboard job across two steps of a frame: Update schedules it over the native list,
 * LateUpdate completes it and may then rebuild that list from the set of enabled billboards. The
 * list must not change while a job is in flight.
 */
#include "Modules/ViewpointSystem/ServiceLookCameraSystem.h"

#include "Modules/ViewpointSystem/LookCameraJob.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::ServiceLookCameraSystem, "ServiceLookCameraSystem");

namespace Modules::ViewpointSystem {

bool& ServiceLookCameraSystem::IsDirty() {
    // One flag shared by all callers, so a billboard can raise it without knowing the system.
    static bool dirty = false;
    return dirty;
}

ServiceViewpointHandler* ServiceLookCameraSystem::ViewpointHandler() {
    return ServiceViewpointHandler::Container().Resolve(true).Get();
}

void ServiceLookCameraSystem::TickNative() {
    _buffer.clear();
    for (LookCameraComponent* billboard : LookCameraComponents()) _buffer.push_back(&billboard->transform());
    // Refilled in place: billboards that come and go (a bar shown while a till works) cost no
    // allocation once the list has held as many.
    _native.Assign(_buffer);
}

void ServiceLookCameraSystem::Start() { TickNative(); }

void ServiceLookCameraSystem::Update() {
    ServiceViewpointHandler* rig = ViewpointHandler();
    if (!rig) {
        // The latch is not reset, so a rig lost again later is not reported.
        if (!_warned) {
            _warned = true;
            engine::Log::Warning("Billboards: no camera rig registered", this);
        }
        return;
    }
    LookCameraJob job;
    job.Rotation = rig->transform().rotation();
    _jobHandle = engine::Schedule(job, _native);
}

void ServiceLookCameraSystem::LateUpdate() {
    // The job must end before TickNative refills the array it works on.
    _jobHandle.Complete();
    // A request seen on frame 32 stays raised and is served on frame 33.
    if (engine::Time::frameCount() % 16 > 0 && IsDirty()) {
        IsDirty() = false;
        TickNative();
    }
}

void ServiceLookCameraSystem::OnDestroy() {
    // Workers may still be using the array, so the job ends before it is disposed.
    _jobHandle.Complete();
    _native.Dispose();
}

}  // namespace Modules::ViewpointSystem
