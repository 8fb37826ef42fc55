/*
 * Wraps a single PurchasePopupData as an engine asset: Fields visits the base asset's fields
 * first, then the whole offer nested under the one key `data`.
 */
#pragma once
// Authored content of one purchase offer.
#include "Modules/InAppPurchases/PurchasePopupData.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

class PurchasePopupDataContainer : public engine::Asset {
public:
    PurchasePopupData data;

    const PurchasePopupData& Data() const { return data; }

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("data", data);
    }
};

}  // namespace Modules::InAppPurchases
