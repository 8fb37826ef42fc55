#pragma once
// A tab button's model: the tab it shows, set once by the window's view.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/InAppPurchases/ShopTab.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiShopTabModel : public Core::MVVM::AViewModel {
public:
    engine::Ref<InAppPurchases::ShopTab> ShopTab;
    Core::MVVM::ObservableCommand<> Initialized;

    void Initialize(InAppPurchases::ShopTab* tab) {
        ShopTab = tab;
        Initialized.Emit();
    }
};

}  // namespace Modules::InAppPurchases
