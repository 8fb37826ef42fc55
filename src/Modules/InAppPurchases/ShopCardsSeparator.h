#pragma once
// A heading between cards: unlocked while some other card of its tab is, performed once every
// other card of its tab is (the tab's other cards are its templates that are not separators).
#include "Modules/InAppPurchases/ShopCardModel.h"
#include "Modules/InAppPurchases/ShopTab.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ShopCardsSeparator : public ShopCardModel {
public:
    engine::Ref<ShopTab> _connectedTab;

    void Fields(engine::FieldVisitor& v) override;
    bool IsUnlocked() const override;
    bool IsPerformed() const override;
};

}  // namespace Modules::InAppPurchases
