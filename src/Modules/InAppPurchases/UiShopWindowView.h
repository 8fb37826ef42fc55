#pragma once
// The shop window's tab bar: one button per distinct unlocked tab of the content, in record order,
// rebuilt from scratch on every update.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/ShopContentData.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiShopTabModel;

class UiShopWindowView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiShopTabModel> _tabPrefab;
    engine::Ref<engine::GameObject> _tabsParent;

    const std::vector<engine::Ref<UiShopTabModel>>& TabButtons() const { return _instantiatedTabButtons; }

    void Fields(engine::FieldVisitor& v) override;
    void UpdateView(const std::vector<const ShopContentData*>& records);

private:
    std::vector<ShopTab*> _requiredTabs;
    std::vector<engine::Ref<UiShopTabModel>> _instantiatedTabButtons;
};

}  // namespace Modules::InAppPurchases
