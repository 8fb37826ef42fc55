#pragma once
// A rotating food belt: dishes enter from the feeder batches into the slot passing the feeding
// point (one per frame) and ride a closed spline; seats take the dishes that pass through their
// pick-up boxes (TickSeat). The belt needs at least one slot and a spline of some length: without
// them it logs one error at wake and stays still.
#include <cstdint>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Bounds.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Splines/SplineContainer.h"

namespace Modules::Customers::FoodConveyor {

class ModelFoodConveyor : public ::Core::MVVM::AViewModel {
public:
    float conveyorSpeed = 1.0f;  // spline length units per second
    int32_t slotsAmount = 8;
    int32_t batchCapacity = 10;
    float appendPointOffset = 0.0f;
    std::vector<engine::Ref<Stacking::Core::VMStackableBatchMulti>> batches;

    float TotalLength = 0.0f;
    float Offset = 0.0f;
    float Step = 0.0f;
    std::vector<engine::Ref<Stacking::Core::VMStackable>> Content;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    engine::SplineContainer* ConveyorSpline();
    // The slot at the feeding point now.
    int32_t FeedingSlot() const;
    bool IsRunning() const { return _running; }
    // The first slot, in slot order, whose dish lies inside the bounds gives it up.
    bool TickSeat(const engine::Bounds& bounds, Stacking::Core::VMStackable*& dish);

private:
    engine::Ref<engine::SplineContainer> _spline;
    bool _running = false;
};

}  // namespace Modules::Customers::FoodConveyor
