#pragma once
// A store offer's popup: which offer it shows and whether it is open. Closing hides it; a
// completed purchase destroys it.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/InAppPurchases/StoreOfferDefinition.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiStoreOffersPopupModel : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<engine::Ref<StoreOfferDefinition>> CurrentData;
    Core::MVVM::ObservableCommand<> InitiatePurchase;
    Core::MVVM::ObservableCommand<> ClosePopup;
    Core::MVVM::ObservableCommand<> PurchaseCompleted;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClose() { Visible.SetValue(false); }
    void OnPurchaseCompleted();
};

}  // namespace Modules::InAppPurchases
