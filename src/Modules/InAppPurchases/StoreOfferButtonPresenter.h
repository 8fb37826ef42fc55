#pragma once
// A HUD offer button shows its offer's icon and text, and a click reopens the offer's popup
// (without counting it as a shown offer).
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/StoreOfferButtonModel.h"
#include "Modules/InAppPurchases/StoreOfferButtonView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class StoreOfferButtonPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<StoreOfferButtonModel> _model;
    engine::Ref<StoreOfferButtonView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCurrentData(const engine::Ref<StoreOfferDefinition>& offer);
    void OnClicked();

    engine::Ref<StoreOfferButtonModel> _listened;
};

}  // namespace Modules::InAppPurchases
