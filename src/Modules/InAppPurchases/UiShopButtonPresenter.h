#pragma once
// The HUD shop button opens the window and hides while the window is open.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/UiShopButton.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiShopButtonPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiShopButton> _uiShopButton;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnVisible(const bool& visible);

    engine::Ref<UiShopWindow> _uiShopWindow;
    engine::Ref<engine::Button> _listenedButton;
};

}  // namespace Modules::InAppPurchases
