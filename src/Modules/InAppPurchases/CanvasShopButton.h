#pragma once
// The canvas holding the HUD shop button, a single service; the purchase service activates it.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Modules/InAppPurchases/UiShopButton.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class CanvasShopButton : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<CanvasShopButton>& Container;

    engine::Ref<UiShopButton> _uiShopButton;
    UiShopButton* Button() const { return _uiShopButton.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Modules::InAppPurchases
