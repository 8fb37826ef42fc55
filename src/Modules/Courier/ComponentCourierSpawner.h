#pragma once
// Sends couriers to its counter (the ModelCashboxCourier on this object or a parent): at most
// queueLength alive at once, one per run-out cooldown, only once the level is ready and only
// while the shelf allows an unlocked item type to order.
#include <cstdint>
#include <vector>

#include "Core/MVVM/ComponentBehaviour.h"
#include "Core/Utils/IntRange.h"
#include "Core/Utils/RandomCooldown.h"
#include "Modules/Courier/ModelCashboxCourier.h"
#include "Modules/Progression/ProgressionTable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Splines/SplineContainer.h"

namespace Modules::Courier {

class ModelCourier;

class ComponentCourierSpawner : public ::Core::MVVM::ComponentBehaviour<ModelCashboxCourier> {
public:
    std::vector<engine::Ref<ModelCourier>> templates;
    int32_t queueLength = 2;  // couriers of this counter alive at once
    Progression::ProgressionTable<::Core::Utils::IntRange> demandBySeats;  // order size, max excluded
    ::Core::Utils::RandomCooldown cooldown;
    engine::Ref<engine::SplineContainer> splineEnter;
    engine::Ref<engine::SplineContainer> splineLeave;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    // Enabled couriers whose counter is this spawner's.
    int32_t AliveCouriers();

private:
    void Spawn(ModelCashboxCourier& cashbox);
};

}  // namespace Modules::Courier
