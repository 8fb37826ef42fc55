/*
 * Runs the per-frame decision shared by the pointers: Update checks that the target is alive, asks
 * the camera rig whether it can be seen, and passes control to TrackVisible or TrackInvisible.
 * Init must have set the target and definition first, since a pointer without a target is treated
 * as one whose target died. Subclasses ease their movement with Follow.
 */
#include "Modules/Pointers/APointer.h"

#include <algorithm>

#include "Modules/Pointers/PointerDefinition.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"

namespace Modules::Pointers {

ViewpointSystem::ServiceViewpointHandler* APointer::ViewpointHandler() {
    return ViewpointSystem::ServiceViewpointHandler::Container().Resolve(true).Get();
}

engine::Transform* APointer::CameraPosition() {
    ViewpointSystem::ServiceViewpointHandler* rig = ViewpointHandler();
    engine::Camera* camera = rig ? rig->Camera() : nullptr;
    return camera ? &camera->transform() : nullptr;
}

engine::Transform* APointer::CameraFocus() {
    ViewpointSystem::ServiceViewpointHandler* rig = ViewpointHandler();
    ViewpointSystem::Viewpoint* current = rig ? rig->CurrentState() : nullptr;
    return current ? &current->transform() : nullptr;
}

void APointer::Init(PointerDefinition& definition, engine::Transform& target) {
    Definition.Reset(&definition);
    Target.Reset(&target);
}

void APointer::Update() {
    engine::Transform* target = Target.Get();
    if (!target) {
        // The target died: back to the pool (its registry entry goes with it).
        if (PointerDefinition* definition = Definition.Get()) {
            // The dead target can no longer supply its key, so the entry is found by the pointer
            // it holds. The key is only compared as an address, never dereferenced.
            for (auto& [key, pointer] : PointerDefinition::Pointers()) {
                if (pointer.Get() == this) {
                    definition->Remove(key);
                    // Remove has taken the entry out of the map being walked, so the loop must not
                    // continue.
                    return;
                }
            }
        }
        return;
    }
    ViewpointSystem::ServiceViewpointHandler* rig = ViewpointHandler();
    if (!rig) {
        // Init does not reset this flag, so a pointer reused from the pool does not warn again.
        if (!_warned) {
            _warned = true;
            engine::Log::Warning("Pointer " + gameObject().name() + ": no camera rig registered", this);
        }
        return;
    }
    // Target is known to be alive here, which is why the Track methods may dereference it
    // unchecked.
    if (rig->CantSee(target->position())) TrackInvisible();
    else TrackVisible();
}

void APointer::OnDestroy() {
    // Leaves the registry only: a dying object never goes back to a pool.
    auto& pointers = PointerDefinition::Pointers();
    for (auto it = pointers.begin(); it != pointers.end(); ++it) {
        if (it->second.Get() == this) {
            pointers.erase(it);
            return;
        }
    }
}

glm::vec3 APointer::Follow(const glm::vec3& current, const glm::vec3& goal, float rate) {
    return current + (goal - current) * std::clamp(engine::Time::deltaTime() * rate, 0.0f, 1.0f);
}

glm::quat APointer::Follow(const glm::quat& current, const glm::quat& goal, float rate) {
    return engine::Mathf::Slerp(current, goal, engine::Time::deltaTime() * rate);
}

}  // namespace Modules::Pointers
