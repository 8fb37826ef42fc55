/*
 * Awake settles the view model and the speed observable before handing over to
 * ABindingData::Awake. OnValue then applies a goal to the agent, while Update reads the current
 * target again each frame for the gradual work of gliding and turning. The table speed reaches the
 * agent through a listener that is held between OnEnable and OnDisable.
 */
#include "Modules/Navigation/BindNavMeshAgent.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Navigation::BindNavMeshAgent, "BindNavMeshAgent");

namespace Modules::Navigation {

void BindNavMeshAgent::Fields(engine::FieldVisitor& v) {
    ABindingData::Fields(v);
    v.Field("moveSpeedReference", moveSpeedReference);
    v.Field("tableSpeed", tableSpeed);
}

void BindNavMeshAgent::Awake() {
    // A view model that is already set is kept; the parents are searched only when the reference
    // is not alive.
    if (!moveSpeedReference.viewModel.IsAlive())
        moveSpeedReference.viewModel.Reset(GetComponentInParent<Core::MVVM::AViewModel>(true));
    // Resolved once (a missing name warns once); frames use what was found.
    if (!moveSpeedReference.property.empty()) moveSpeedReference.Observable();
    ABindingData::Awake();
}

void BindNavMeshAgent::OnEnable() {
    if (auto* progress = tableSpeed.NodeProgress()) progress->AddListener<&BindNavMeshAgent::OnSpeedUpgraded>(this);
}
void BindNavMeshAgent::OnDisable() {
    if (auto* progress = tableSpeed.NodeProgress()) progress->RemoveListener<&BindNavMeshAgent::OnSpeedUpgraded>(this);
}

// The level passed in is ignored, because tableSpeed works out the speed itself.
void BindNavMeshAgent::OnSpeedUpgraded(const int32_t&) {
    if (engine::NavMeshAgent* agent = Agent()) agent->speed = tableSpeed.Value();
}

void BindNavMeshAgent::OnValue(const NavMeshTarget& value) {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    if (value.Warp) agent->Warp(value.Position);
    // The destination follows enabling and is skipped for a disabled agent, whose object Update
    // moves instead.
    agent->SetEnabled(!value.DisableAgent);
    if (!value.DisableAgent) agent->SetDestination(value.Position);
}

void BindNavMeshAgent::Update() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    const NavMeshTarget target = Target();
    const float dt = engine::Time::deltaTime();
    if (Core::MVVM::ObservableData<float>* speed = moveSpeedReference.Cached())
        speed->SetValue(agent->enabled() ? glm::length(agent->velocity()) : 0.0f);

    engine::Transform& tf = transform();
    // Covers the fraction dt of the remaining way, so the glide slows near the goal: 5 m away with
    // dt 0.02 moves 0.1 m. The cap at 1 keeps a frame longer than a second from overshooting.
    if (target.DisableAgent) tf.SetPosition(tf.position() + (target.Position - tf.position()) * std::min(dt, 1.0f));

    const glm::vec3 wanted = glm::distance(tf.position(), target.Position) > 1.0f ? agent->velocity() : target.Direction;
    // A standing agent or a goal with a zero Direction gives nothing to look along, so the
    // rotation stays.
    if (glm::length(wanted) < 1e-5f) return;
    tf.SetRotation(engine::Mathf::SlerpUnclamped(tf.rotation(), engine::Mathf::LookRotation(wanted), dt));
}

}  // namespace Modules::Navigation
