#pragma once
// The floor robot: a cleaner robot whose painter erases the dirt where it passes. The area
// switches the painter on while a cleaning runs on a dirty floor.
#include "Modules/CleaningBase/ACleanerBase.h"
#include "engine/Painting/SurfacePainter.h"

namespace Modules::RestaurantCleaning {

class ModelPollutionCleanerOfferTrigger;

class PollutionCleanerModel final
    : public CleaningBase::ACleanerBase<PollutionCleanerModel, ModelPollutionCleanerOfferTrigger> {
public:
    engine::Ref<engine::SurfacePainter> _painter;

    void Fields(engine::FieldVisitor& v) override;
    engine::SurfacePainter* Painter() const { return _painter.Get(); }
};

}  // namespace Modules::RestaurantCleaning
