#pragma once
// An instantiated card and the content record it came from.
#include "Modules/InAppPurchases/ShopCardModel.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ShopContentData;

struct ShopContentCell {
    engine::Ref<InAppPurchases::ShopCardModel> ShopCardModel;
    const ShopContentData* RootData = nullptr;
};

}  // namespace Modules::InAppPurchases
