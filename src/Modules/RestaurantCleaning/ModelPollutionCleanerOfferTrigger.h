/*
 * Binds the shared cleaner trigger template to the restaurant's service and robot model, adding no
 * behaviour of its own.
 */
#pragma once
// The floor robot's offer zone.
#include "Modules/CleaningBase/ACleanerTrigger.h"
#include "Modules/RestaurantCleaning/PollutionCleanerModel.h"

namespace Modules::RestaurantCleaning {

class ServiceRestaurantCleaning;

class ModelPollutionCleanerOfferTrigger final
    : public CleaningBase::ACleanerTrigger<ServiceRestaurantCleaning, PollutionCleanerModel> {};

}  // namespace Modules::RestaurantCleaning
