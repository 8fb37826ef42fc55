/*
 * Binds the shared cleaner trigger to the mower; the service is only forward-declared because its
 * header includes this one.
 */
#pragma once
// The mower's offer zone.
#include "Modules/CleaningBase/ACleanerTrigger.h"
#include "Modules/LawnMowing/LawnCleanerModel.h"

namespace Modules::LawnMowing {

class ServiceLawnMowing;

class ModelLawnMowingCleanerOfferTrigger final
    : public CleaningBase::ACleanerTrigger<ServiceLawnMowing, LawnCleanerModel> {};

}  // namespace Modules::LawnMowing
