#pragma once
// The floor as a cleaning area: its dirt is drawn and counted by its counter model, and erased by
// the floor robot's painter, which runs only while a cleaning is in progress on a dirty floor.
#include "Modules/CleaningBase/AServiceCleaningBase.h"
#include "Modules/RestaurantCleaning/ModelPollutionCleanerOfferTrigger.h"
#include "Modules/RestaurantCleaning/PollutionCleanerModel.h"
#include "Modules/RestaurantCleaning/RestaurantCleaningCounterModel.h"

namespace Modules::RestaurantCleaning {

class ServiceRestaurantCleaning final
    : public CleaningBase::AServiceCleaningBase<ServiceRestaurantCleaning, PollutionCleanerModel> {
public:
    engine::Ref<RestaurantCleaningCounterModel> _counterModel;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnRestore() override;
    void OnCleaningActiveChanged(bool isActive) override;
};

}  // namespace Modules::RestaurantCleaning
