#pragma once
// Drives the agent on this object from a view model's NavMeshTarget: each new goal warps (when
// asked), enables or disables the agent and sets its destination. Every frame it reports the
// agent's speed, glides a disabled agent's object straight towards the goal, and turns the
// object along the velocity (farther than 1 m) or to the goal's facing (within 1 m).
#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/ObservableDataReference.h"
#include "Modules/Navigation/NavMeshTarget.h"
#include "Modules/Progression/ProgressionTable.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"

namespace Modules::Navigation {

class BindNavMeshAgent : public Core::MVVM::ABindingData<NavMeshTarget> {
public:
    Core::MVVM::ObservableDataReference<float> moveSpeedReference;
    Progression::ProgressionTable<float> tableSpeed;

    // The agent on this object. A found one is kept (read every frame; once destroyed it reads
    // as none); a miss searches again, so an agent added later is found.
    engine::NavMeshAgent* Agent() {
        if (!_agent.Anchor())
            if (engine::NavMeshAgent* found = GetComponent<engine::NavMeshAgent>()) _agent.Reset(found);
        return _agent.Get();
    }
    NavMeshTarget Target() {
        Core::MVVM::ObservableData<NavMeshTarget>* data = reference.Cached();
        return data ? data->Value() : NavMeshTarget{};
    }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValue(const NavMeshTarget& value) override;
    void OnSpeedUpgraded(const int32_t& level);
    void Update() override;

private:
    engine::Ref<engine::NavMeshAgent> _agent;
};

}  // namespace Modules::Navigation
