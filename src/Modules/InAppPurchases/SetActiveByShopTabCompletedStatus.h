#pragma once
// A badge on a tab that stays shown while some other card of the tab is unlocked and not
// performed; checked when enabled and at every tab selection.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/ShopTab.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class SetActiveByShopTabCompletedStatus : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<ShopTab> _connectedTab;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateActive();

private:
    engine::Ref<UiShopWindow> _listened;
};

}  // namespace Modules::InAppPurchases
