#pragma once
// A card that sells one in-app product: unlocked once the product's node is unlocked and at
// least `_minNodeLevel`; performed while the product is owned.
#include <cstdint>

#include "Modules/InAppPurchases/ProductDefinition.h"
#include "Modules/InAppPurchases/ShopCardModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class PurchaseProductCard : public ShopCardModel {
public:
    int32_t _minNodeLevel = 0;
    engine::Ref<ProductDefinition> _definition;

    ProductDefinition* Definition() const { return _definition.Get(); }
    Progression::ProgressionNode* Node() const;
    int32_t UnlockedNodeLevel() const;

    void Fields(engine::FieldVisitor& v) override;
    bool IsUnlocked() const override;
    bool IsPerformed() const override;
};

}  // namespace Modules::InAppPurchases
