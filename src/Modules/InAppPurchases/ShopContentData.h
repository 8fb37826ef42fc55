#pragma once
// One tab's share of the shop's content: the tab and the card templates shown under it. Built
// from a tab alone it takes the tab's own cards; built with no tab it stays empty.
#include <optional>
#include <vector>

#include "Modules/InAppPurchases/ShopTab.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ShopContentData {
public:
    engine::Ref<ShopTab> _shopTab;
    std::vector<engine::Ref<ShopCardModel>> _contents;

    ShopContentData() = default;
    explicit ShopContentData(ShopTab* tab, const std::vector<engine::Ref<ShopCardModel>>* cards = nullptr) {
        if (!tab) return;
        _shopTab = tab;
        _contents = cards ? *cards : tab->CardModels();
    }

    ShopTab* GetShopTab() const { return _shopTab.Get(); }
    const std::vector<engine::Ref<ShopCardModel>>& Contents() const { return _contents; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_shopTab", _shopTab);
        v.Field("_contents", _contents);
    }
};

}  // namespace Modules::InAppPurchases
