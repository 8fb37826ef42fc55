#pragma once
// The seat cleaner: while its booster runs it drives to the nearest dirty seat and takes its
// garbage, one item a frame within `cleanRadius`; otherwise it drives to its parking spot and,
// there, turns to the spot's facing. The seats it knows are the locator's set of ISeat.
// A single service while it lives.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Customers/ISeat.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class ModelCaffeCleaner : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<ModelCaffeCleaner>& Container();

    engine::Ref<Modules::Boosters::BoosterDefinition> definition;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> parking;
    float cleanRadius = 1.0f;  // metres

    engine::Ref<ISeat> Seat;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The nearest dirty seat (horizontally) to the agent, or none.
    ISeat* FindDirtySeat();

private:
    void ActiveTick();
    void IdleTick();
    void SetDestination(glm::vec3 position);
};
