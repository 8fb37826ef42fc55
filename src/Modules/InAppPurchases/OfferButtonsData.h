#pragma once
// The stored list of offers that have a HUD button, oldest first, as JSON {"OfferGuids": [...]}.
// `Offers` is rebuilt at run time and not stored. Anything but an object whose OfferGuids is an
// array of strings cannot be read (and so reads as empty).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Modules/InAppPurchases/StoreOfferDefinition.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

struct OfferButtonsData {
    std::vector<std::string> OfferGuids;
    std::vector<engine::Ref<StoreOfferDefinition>> Offers;
};

void to_json(nlohmann::json& j, const OfferButtonsData& data);
void from_json(const nlohmann::json& j, OfferButtonsData& data);

}  // namespace Modules::InAppPurchases
