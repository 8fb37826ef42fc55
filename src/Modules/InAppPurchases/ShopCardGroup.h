#pragma once
// A card that arranges others: unlocked while some member is, performed once every member is
// (an empty group is never unlocked and always performed).
#include <vector>

#include "Modules/InAppPurchases/ShopCardModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ShopCardGroup : public ShopCardModel {
public:
    std::vector<engine::Ref<ShopCardModel>> _cards;

    const std::vector<engine::Ref<ShopCardModel>>& Cards() const { return _cards; }

    void Fields(engine::FieldVisitor& v) override;
    bool IsUnlocked() const override;
    bool IsPerformed() const override;
};

}  // namespace Modules::InAppPurchases
