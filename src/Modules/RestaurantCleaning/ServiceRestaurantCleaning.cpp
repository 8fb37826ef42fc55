/*
 * Switches the floor painter's object on and off as cleaning starts and stops, and empties the
 * painter's hit cache on restore. Both hooks reach the painter through Cleaner at the moment of
 * the call, so with no cleaner or no painter they do nothing.
 */
#include "Modules/RestaurantCleaning/ServiceRestaurantCleaning.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantCleaning::ServiceRestaurantCleaning, "ServiceRestaurantCleaning");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCleaning::PollutionCleanerModel, "PollutionCleanerModel");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCleaning::ModelPollutionCleanerOfferTrigger,
                          "ModelPollutionCleanerOfferTrigger");

namespace Modules::RestaurantCleaning {

void ServiceRestaurantCleaning::Fields(engine::FieldVisitor& v) {
    AServiceCleaningBase::Fields(v);
    v.Field("_counterModel", _counterModel);
}

void ServiceRestaurantCleaning::OnRestore() {
    if (PollutionCleanerModel* cleaner = Cleaner.Get())
        if (engine::SurfacePainter* painter = cleaner->Painter()) painter->ClearHitCache();
}

void ServiceRestaurantCleaning::OnCleaningActiveChanged(bool isActive) {
    PollutionCleanerModel* cleaner = Cleaner.Get();
    engine::SurfacePainter* painter = cleaner ? cleaner->Painter() : nullptr;
    if (!painter) return;
    const RestaurantCleaningCounterModel* counter = _counterModel.Get();
    // The counter is asked once per change of state: the painter runs when cleaning is active and
    // the dirt meshes are visible. A missing counter turns it off even when isActive is true.
    painter->gameObject().SetActive(isActive && counter && counter->PollutionMeshesVisible.Value());
}

void PollutionCleanerModel::Fields(engine::FieldVisitor& v) {
    ACleanerBase::Fields(v);
    v.Field("_painter", _painter);
}

}  // namespace Modules::RestaurantCleaning
