#pragma once
// The no-ads button opens the purchase popup with its data, and hides while the popup is open.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/PurchasePopupDataContainer.h"
#include "Modules/InAppPurchases/UiNoAdsButtonModel.h"
#include "Modules/InAppPurchases/UiNoAdsButtonView.h"
#include "Modules/InAppPurchases/UiPurchasesPopup.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiNoAdsButtonPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<PurchasePopupDataContainer> _dataContainer;
    engine::Ref<UiNoAdsButtonModel> _buttonModel;
    engine::Ref<UiNoAdsButtonView> _buttonView;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPopupVisible(const bool& visible);
    void OnClicked();

    engine::Ref<UiPurchasesPopup> _popup;
    engine::Ref<UiNoAdsButtonView> _listenedView;
};

}  // namespace Modules::InAppPurchases
