#pragma once
// What the purchase popup offers: one product.
#include "Modules/InAppPurchases/ProductDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

struct PurchasePopupData {
    engine::Ref<ProductDefinition> Definition;

    void Fields(engine::FieldVisitor& v) { v.Field("Definition", Definition); }
};

}  // namespace Modules::InAppPurchases
