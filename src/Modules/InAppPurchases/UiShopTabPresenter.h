#pragma once
// Connects a tab button to its tab: title and sprite, the focus image following IsFocused, and
// the click selecting the tab in the window.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/UiShopTabModel.h"
#include "Modules/InAppPurchases/UiShopTabView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiShopTabPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiShopTabModel> _model;
    engine::Ref<UiShopTabView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialized() { Initialize(false); }
    void Initialize(bool immediate);
    void OnFocused(const bool& focused);
    void OnClicked();

    engine::Ref<ShopTab> _listenedTab;
    bool _immediate = false;
};

}  // namespace Modules::InAppPurchases
